// The parts of an answer that stand apart from the almanac: the headers read, the bodies tagged
// and compressed, the cache's bounds, the folded lines of a feed, the escaped text of a page.
#include <gtest/gtest.h>
#include <zlib.h>

#include <thread>

#include "server/calendar_feed.h"
#include "server/html_text.h"
#include "server/response_cache.h"
#include "server/site.h"

namespace tavoli::server {
namespace {

// Checks the pieces an HTTP answer is put together from: the reading of two request headers, the
// tags and gzip form of a Representation, the cache that keeps such bodies by key, and the text
// rules of feeds and pages. The cache tests hand Get a maker function and count its calls, or look
// at the size of what it returns, to tell which bodies were kept. BodyOf makes those bodies with a
// chosen length.
TEST(RequestHeaders, AcceptEncodingTakesGzipUnlessItsWeightIsZero) {
  for (const char* header : {"gzip", "GZIP", "deflate, gzip", "gzip;q=0.5", "br;q=1, gzip ; q=1.0", "x-gzip"}) {
    EXPECT_TRUE(AcceptsGzip(header)) << header;
  }
  // A weight of zero refuses gzip however many decimals it has, and "gzipx" shows that a matching
  // beginning is not enough.
  for (const char* header : {"", "deflate", "gzip;q=0", "gzip; q=0.000", "gzipx", "identity", ",,,"}) {
    EXPECT_FALSE(AcceptsGzip(header)) << header;
  }
}

TEST(RequestHeaders, IfNoneMatchMatchesAnyTagOfItsList) {
  const std::string tag = "\"abc\"";
  // A weak tag, marked W/, matches its strong form, and "*" matches whatever the tag is.
  for (const char* header : {"\"abc\"", "*", "\"x\", \"abc\"", "W/\"abc\"", " \"abc\" "}) {
    EXPECT_TRUE(MatchesEntityTag(header, tag)) << header;
  }
  for (const char* header : {"", "\"abcd\"", "abc", "\"ab\",\"c\""}) EXPECT_FALSE(MatchesEntityTag(header, tag)) << header;
}

std::string Gunzipped(const std::string& bytes) {
  z_stream stream{};
  // 15 is the largest window; adding 16 makes zlib expect a gzip header and trailer instead of its
  // own.
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  // The output has a fixed room of 1 MiB, since inflate is called once with Z_FINISH; a longer
  // body would not reach Z_STREAM_END.
  std::string out(1 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

TEST(Representation, TagsAndCompressesTheSameBytesTheSameWay) {
  const std::string body(20000, 'x');
  const Representation a("text/plain", body, "public"), b("text/plain", body, "public");
  EXPECT_EQ(a.etag(), b.etag());
  // A gzip header has a field for a time, so equal bytes also mean that no changing time is
  // written there.
  EXPECT_EQ(a.gzipBody(), b.gzipBody());
  // The plain and the compressed form differ in bytes, so they need different tags.
  EXPECT_NE(a.etag(), a.gzipEtag());
  EXPECT_NE(a.etag(), Representation("text/plain", body + "y", "public").etag());
  EXPECT_EQ(Gunzipped(a.gzipBody()), body);
  EXPECT_LT(a.gzipBody().size(), body.size() / 10);
}

ResponseCache::Body BodyOf(std::size_t size) { return std::make_shared<const Representation>("t", std::string(size, 'a'), "c"); }

TEST(ResponseCache, KeepsWithinItsEntriesAndBytesDroppingTheLeastRecentlyUsed) {
  // The byte limit is far above these small bodies, so the limit of three entries is what drops
  // one.
  ResponseCache cache(3, 1 << 20);
  int made = 0;
  auto get = [&](const std::string& key) { return cache.Get(key, [&] { ++made; return BodyOf(10); }); };
  get("a"), get("b"), get("c");
  get("a");  // "b" is now the least recently used
  get("d");
  EXPECT_EQ(cache.entries(), 3u);
  // Four makes for five calls: the second "a" came from the cache.
  EXPECT_EQ(made, 4);
  get("a"), get("c"), get("d");
  EXPECT_EQ(made, 4);
  get("b");
  // "b" was the one dropped for "d", so it is made again.
  EXPECT_EQ(made, 5);

  // Here the bytes decide: fifty bodies of 100 bytes exceed 1000, while the limit of 100 entries
  // is not reached.
  ResponseCache small(100, 1000);
  for (int i = 0; i < 50; ++i) small.Get(std::to_string(i), [] { return BodyOf(100); });
  EXPECT_LE(small.bytes(), 1000u);
  // A body larger than the whole cache is given but not kept.
  EXPECT_EQ(small.Get("huge", [] { return BodyOf(10000); })->body().size(), 10000u);
  EXPECT_LE(small.bytes(), 1000u);
}

TEST(ResponseCache, GivesEveryThreadAWholeBody) {
  ResponseCache cache(8, 1 << 20);
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 8; ++t) {
    // t is copied, because the loop changes it while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // 7 and 20 share no factor, so a thread passes through all twenty keys (thread 0: 0, 7,
        // 14, 1 and so on). With room for eight, bodies are dropped while other threads may still
        // hold them.
        const int key = (i * 7 + t) % 20;
        const auto body = cache.Get(std::to_string(key), [&] { return BodyOf(100 + key); });
        // The length encodes the key, so a body given for the wrong key is noticed.
        if (body->body().size() != static_cast<std::size_t>(100 + key) || body->gzipBody().empty()) ++wrong;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_LE(cache.entries(), 8u);
}

TEST(CalendarFeed, FoldsLongLinesBetweenCharacters) {
  // The ASCII part takes 43 bytes and the characters after it three each: ten of them reach 73, an
  // eleventh would reach 76, so a fold between characters must come before the limit of 75.
  const std::string line = "X-WR-CALNAME:" + std::string(30, 'a') + "農曆日期、節氣、月相、假期及節日農曆日期、節氣、月相";
  const std::string folded = FoldedLine(line);
  std::string unfolded;
  std::size_t start = 0;
  while (start < folded.size()) {
    const std::size_t end = folded.find("\r\n", start);
    const std::string part = folded.substr(start, end - start);
    EXPECT_LE(part.size(), 75u);
    // Parts after the first begin with the one character that marks a continuation, which counts
    // towards the 75 but is not part of the text.
    unfolded += start == 0 ? part : part.substr(1);
    start = end + 2;
  }
  EXPECT_EQ(unfolded, line);
  EXPECT_EQ(FoldedLine("NAME:x"), "NAME:x\r\n");
}

TEST(HtmlText, EscapesWhatHtmlGivesAMeaning) {
  EXPECT_EQ(HtmlEscaped("<a href=\"x\" onclick='y'>&</a>"), "&lt;a href=&quot;x&quot; onclick=&#39;y&#39;&gt;&amp;&lt;/a&gt;");
  EXPECT_EQ(HtmlEscaped("正月"), "正月");
}

}  // namespace
}  // namespace tavoli::server
