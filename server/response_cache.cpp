/*
 * Keeps a list in order of use and an index of iterators into it in step under one mutex. Get
 * looks a key up and, on a miss, hands the new body to Insert. Insert trims from the back until
 * both bounds hold.
 */
#include "server/response_cache.h"

namespace tavoli::server {

ResponseCache::ResponseCache(std::size_t mostEntries, std::size_t mostBytes)
    : mostEntries_(mostEntries < 1 ? 1 : mostEntries), mostBytes_(mostBytes) {}

ResponseCache::Body ResponseCache::Get(const std::string& key, const std::function<Body()>& make) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found != index_.end()) {
      // splice relinks the node without copying it, so the iterator in index_ stays valid.
      order_.splice(order_.begin(), order_, found->second);
      return found->second->body;
    }
  }
  // Made outside the lock: a year compiled for one request holds up no other.
  Body body = make();
  if (body) Insert(key, body);
  return body;
}

void ResponseCache::Insert(const std::string& key, Body body) {
  const std::size_t size = body->size();
  if (size > mostBytes_) return;
  const std::lock_guard lock(mutex_);
  // Another thread may have inserted this key while make ran unlocked; a second entry would leave
  // the first in order_ with no index to it.
  if (index_.count(key)) return;
  order_.push_front({key, std::move(body)});
  index_[key] = order_.begin();
  bytes_ += size;
  while (order_.size() > mostEntries_ || bytes_ > mostBytes_) {
    bytes_ -= order_.back().body->size();
    index_.erase(order_.back().key);
    order_.pop_back();
  }
}

std::size_t ResponseCache::entries() const {
  const std::lock_guard lock(mutex_);
  return order_.size();
}

std::size_t ResponseCache::bytes() const {
  const std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace tavoli::server
