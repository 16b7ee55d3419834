#pragma once
// The bodies made for recent requests, by a key naming all they depend on (for a feed: its years,
// its feeds and the day of its DTSTAMP). Bounded both in entries and in bytes; the least recently
// used go first. Safe to share between threads; a body being sent stays alive after it is dropped.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/representation.h"

namespace tavoli::server {

class ResponseCache {
 public:
  ResponseCache(std::size_t mostEntries, std::size_t mostBytes);

  using Body = std::shared_ptr<const Representation>;
  // The body kept under key, else the one `make` gives (kept unless larger than the whole
  // cache). Two threads asking for a new key together may both make it; one copy is kept.
  Body Get(const std::string& key, const std::function<Body()>& make);

  std::size_t entries() const;
  std::size_t bytes() const;

 private:
  struct Entry {
    std::string key;
    Body body;
  };
  void Insert(const std::string& key, Body body);

  const std::size_t mostEntries_, mostBytes_;
  mutable std::mutex mutex_;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::size_t bytes_ = 0;
};

}  // namespace tavoli::server
