#include "server/representation.h"

#include <zlib.h>

#include <cstdio>

namespace tavoli::server {

std::string EntityTagOf(const std::string& bytes) {
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  // Two independent checksums and the length: a different body with the same tag is not met in
  // practice, and both are fast enough to tag a feed of ten years as it is made.
  uLong crc = crc32(0L, Z_NULL, 0), adler = adler32(0L, Z_NULL, 0);
  for (std::size_t done = 0; done < bytes.size();) {
    const uInt part = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    crc = crc32(crc, data + done, part);
    adler = adler32(adler, data + done, part);
    done += part;
  }
  char tag[48];
  std::snprintf(tag, sizeof tag, "\"%08lx%08lx%zx\"", crc & 0xFFFFFFFFul, adler & 0xFFFFFFFFul, bytes.size());
  return tag;
}

std::string Gzipped(const std::string& bytes) {
  z_stream stream{};
  // 15 + 16: a gzip wrapper; zlib writes its header with no name and a time of 0.
  if (deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int done = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return done == Z_STREAM_END ? out : std::string{};
}

Representation::Representation(std::string contentType, std::string body, std::string cacheControl,
                               std::string lastModified)
    : contentType_(std::move(contentType)),
      body_(std::move(body)),
      etag_(EntityTagOf(body_)),
      cacheControl_(std::move(cacheControl)),
      lastModified_(std::move(lastModified)) {}

void Representation::MakeGzip() const {
  std::call_once(gzipOnce_, [this] {
    gzipBody_ = Gzipped(body_);
    // The gzip form's tag: the plain one with "-gzip" inside the quotes.
    gzipEtag_ = etag_.substr(0, etag_.size() - 1) + "-gzip\"";
  });
}

const std::string& Representation::gzipBody() const {
  MakeGzip();
  return gzipBody_;
}

const std::string& Representation::gzipEtag() const {
  MakeGzip();
  return gzipEtag_;
}

std::size_t Representation::size() const { return 2 * body_.size() + 64; }

}  // namespace tavoli::server
