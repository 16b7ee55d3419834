#pragma once
// A body the server sends as it is made once: its bytes, its strong ETag (a hash of the bytes,
// so every copy of the server gives the same one) and its gzip form, made when first asked for.
#include <memory>
#include <mutex>
#include <string>

namespace tavoli::server {

class Representation {
 public:
  Representation(std::string contentType, std::string body, std::string cacheControl, std::string lastModified = {});

  const std::string& contentType() const { return contentType_; }
  const std::string& body() const { return body_; }
  const std::string& etag() const { return etag_; }
  const std::string& cacheControl() const { return cacheControl_; }
  const std::string& lastModified() const { return lastModified_; }  // empty: none
  // The gzip form (RFC 1952, no name or time in its header) and its own ETag.
  const std::string& gzipBody() const;
  const std::string& gzipEtag() const;
  // At most the bytes held, both forms (the gzip form is never much longer than the plain one).
  std::size_t size() const;

 private:
  void MakeGzip() const;
  std::string contentType_, body_, etag_, cacheControl_, lastModified_;
  mutable std::once_flag gzipOnce_;
  mutable std::string gzipBody_, gzipEtag_;
};

// "\"…\"": a strong entity tag of the bytes.
std::string EntityTagOf(const std::string& bytes);
// The gzip form of bytes, the same bytes for the same input.
std::string Gzipped(const std::string& bytes);

}  // namespace tavoli::server
