"""tavoli serve as a user and a calendar program meet it: the real program on a loopback port."""
import gzip
import json
import os
import random
import signal
import socket
import subprocess
import sys
import threading
import time
import unittest
import urllib.parse
from concurrent.futures import ThreadPoolExecutor
from html.parser import HTMLParser

import icalendar
import vobject

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "command"))
from json_schema import problems  # noqa: E402
from tavoli_server import TAVOLI, Server, ServedTestCase, status_of  # noqa: E402

with open(os.path.join(HERE, "..", "..", "docs", "tavoli.schema.json"), encoding="utf-8") as f:
    SCHEMA = json.load(f)
TODAY = "2027-01-04"
HEADER_NAMES = ("NAME:", "X-WR-CALNAME:", "REFRESH-INTERVAL", "X-PUBLISHED-TTL:", "DTSTAMP:")


def tavoli(*words):
    done = subprocess.run([TAVOLI, *words], capture_output=True, timeout=120)
    assert done.returncode == 0, done.stderr
    return done.stdout


def without_stamps_and_names(text):
    """The content lines of a file (unfolded) but its DTSTAMPs and the calendar's name properties."""
    lines = text.decode("utf-8").replace("\r\n ", "").split("\r\n")
    return [line for line in lines if not line.startswith(HEADER_NAMES)]


def events_by_icalendar(data):
    calendar = icalendar.Calendar.from_ical(data)
    return sorted((str(e["UID"]), e.decoded("DTSTART").isoformat(), str(e["SUMMARY"])) for e in calendar.walk("VEVENT"))


def events_by_vobject(data):
    calendar = vobject.readOne(data.decode("utf-8"))
    return sorted((e.uid.value, e.dtstart.value.isoformat(), e.summary.value) for e in calendar.vevent_list)


class FeedTest(ServedTestCase):
    serve_words = ("--today", TODAY)

    def test_a_year_is_the_file_tavoli_ics_writes(self):
        status, headers, body = self.server.get("/calendar.ics?from=2027&to=2027")
        self.assertEqual(status, 200)
        self.assertEqual(headers["content-type"], "text/calendar; charset=utf-8")
        command = tavoli("ics", "--from", "2027", "--to", "2027")
        self.assertEqual(without_stamps_and_names(body), without_stamps_and_names(command))
        self.assertEqual(events_by_icalendar(body), events_by_icalendar(command))
        self.assertEqual(events_by_vobject(body), events_by_vobject(command))
        self.assertGreater(len(events_by_vobject(body)), 400)
        calendar = icalendar.Calendar.from_ical(body)
        self.assertEqual(str(calendar["REFRESH-INTERVAL"].to_ical(), "ascii"), "P1D")
        self.assertEqual(str(calendar["X-PUBLISHED-TTL"]), "P1D")
        self.assertEqual(str(calendar["NAME"]), str(calendar["X-WR-CALNAME"]))
        self.assertIn("2027", str(calendar["NAME"]))
        # Every DTSTAMP is the start of the Hong Kong day, 00:00 at UT + 8 h.
        stamps = {e.decoded("DTSTAMP").isoformat() for e in calendar.walk("VEVENT")}
        self.assertEqual(stamps, {"2027-01-03T16:00:00+00:00"})

    def test_chosen_feeds_are_those_of_tavoli_ics(self):
        for query, words in (("feeds=terms", ["--feeds", "terms"]),
                             ("feeds=lunar&month-starts=1", ["--feeds", "lunar", "--month-starts"]),
                             ("feeds=holidays,phases", ["--feeds", "holidays,phases"])):
            with self.subTest(query=query):
                status, _, body = self.server.get(f"/calendar.ics?from=2028&to=2029&{query}")
                self.assertEqual(status, 200)
                command = tavoli("ics", "--from", "2028", "--to", "2029", *words)
                self.assertEqual(without_stamps_and_names(body), without_stamps_and_names(command))
        name = str(icalendar.Calendar.from_ical(self.server.get("/calendar.ics?feeds=terms")[2])["NAME"])
        self.assertIn("節氣", name)
        self.assertNotIn("月相", name)
        self.assertNotIn("20", name)  # the rolling window keeps one name from year to year

    def test_the_rolling_window_runs_from_the_year_before_to_two_years_after(self):
        status, _, body = self.server.get("/calendar.ics")
        self.assertEqual(status, 200)
        self.assertEqual(without_stamps_and_names(body), without_stamps_and_names(tavoli("ics", "--from", "2026", "--to", "2029")))
        with Server("--today", "2027-12-31") as late, Server("--today", "9998-06-01") as last:
            self.assertEqual(without_stamps_and_names(late.get("/calendar.ics?feeds=terms")[2]),
                             without_stamps_and_names(tavoli("ics", "--from", "2026", "--to", "2029", "--feeds", "terms")))
            # At the end of the years a file can hold, the window stops there.
            self.assertEqual(without_stamps_and_names(last.get("/calendar.ics?feeds=terms")[2]),
                             without_stamps_and_names(tavoli("ics", "--from", "9997", "--to", "9998", "--feeds", "terms")))
            late.stop(), last.stop()

    def test_revalidation_head_and_gzip(self):
        path = "/calendar.ics?from=2027&to=2028"
        _, first, body = self.server.get(path)
        _, again, body_again = self.server.get(path)
        self.assertEqual(body, body_again)
        tag = first["etag"]
        self.assertRegex(tag, r'^"[0-9a-f]+"$')  # strong
        self.assertEqual(again["etag"], tag)
        self.assertEqual(first["last-modified"], "Sun, 03 Jan 2027 16:00:00 GMT")
        self.assertRegex(first["cache-control"], r"^public, max-age=\d+$")
        for match in (tag, f'"x", {tag}', f"W/{tag}", "*"):
            status, headers, empty = self.server.get(path, {"If-None-Match": match})
            self.assertEqual((status, empty, headers["etag"]), (304, b"", tag), match)
        self.assertEqual(self.server.get(path, {"If-None-Match": '"other"'})[0], 200)
        status, headers, empty = self.server.get(path, method="HEAD")
        self.assertEqual((status, empty, headers["etag"], int(headers["content-length"])), (200, b"", tag, len(body)))
        status, zipped_headers, zipped = self.server.get(path, {"Accept-Encoding": "gzip"})
        self.assertEqual(zipped_headers["content-encoding"], "gzip")
        self.assertEqual(gzip.decompress(zipped), body)
        self.assertLess(len(zipped), len(body) / 4)
        self.assertNotEqual(zipped_headers["etag"], tag)
        self.assertIn("Accept-Encoding", zipped_headers["vary"])
        self.assertEqual(self.server.get(path, {"Accept-Encoding": "gzip",
                                                "If-None-Match": zipped_headers["etag"]})[0], 304)
        self.assertNotIn("content-encoding", self.server.get(path, {"Accept-Encoding": "gzip;q=0"})[1])

    def test_another_copy_gives_the_same_bytes_and_tags(self):
        with Server("--today", TODAY, "--threads", "1") as other:
            for path in ("/calendar.ics", "/api/year/2027", "/2027/02"):
                mine, theirs = self.server.get(path), other.get(path)
                self.assertEqual((mine[1]["etag"], mine[2]), (theirs[1]["etag"], theirs[2]), path)
            other.stop()


class JsonTest(ServedTestCase):
    serve_words = ("--today", TODAY)

    def test_the_json_is_the_commands_byte_for_byte(self):
        for path, words in (("/api/date/1998-06-24", ["date", "1998-06-24"]),
                            ("/api/date/-0103-01-01", ["date", "-0103-01-01"]),
                            ("/api/lunar/1998/5/1?leap=1", ["lunar", "1998", "5", "1", "--leap"]),
                            ("/api/lunar/1998/5/1", ["lunar", "1998", "5", "1"]),
                            ("/api/year/2027", ["year", "2027"]),
                            ("/api/year/11000", ["year", "11000"])):
            with self.subTest(path=path):
                status, headers, body = self.server.get(path)
                self.assertEqual(status, 200)
                self.assertEqual(headers["content-type"], "application/json")
                self.assertEqual(body, tavoli(*words, "--json"))
                value = json.loads(body)
                schema = SCHEMA["$defs"]["year"] if "year" in path.split("/")[2] else SCHEMA["$defs"]["day"]
                self.assertEqual(problems(value, schema, SCHEMA), [])
        self.assertEqual(json.loads(self.server.get("/api/lunar/1998/5/1?leap=1")[2])["date"], "1998-06-24")

    def test_refusals_are_json_with_the_librarys_text(self):
        for path, text in (("/api/date/2027-02-29", "此公曆日期並不存在!"),
                           ("/api/date/1582-10-10", "此公曆日期並不存在!"),
                           ("/api/date/11001-01-01", "輸入年份必須為公元-103年至11000年."),
                           ("/api/lunar/2023/2/30?leap=1", "此農曆日期並不存在!"),
                           ("/api/lunar/1998/3/1?leap=1", "此農曆日期並不存在!"),
                           ("/api/lunar/1998/13/1", "此農曆日期並不存在!"),
                           ("/api/year/-104", "輸入年份必須為公元-103年至11000年.")):
            with self.subTest(path=path):
                status, headers, body = self.server.get(path)
                self.assertEqual((status, headers["content-type"]), (400, "application/json"))
                self.assertEqual(json.loads(body), {"status": 400, "error": text})


class TagCollector(HTMLParser):
    """The elements of a page with their attributes and the text inside each table cell."""

    def __init__(self):
        super().__init__()
        self.tags, self.cells, self._cell = [], [], None

    def handle_starttag(self, tag, attrs):
        self.tags.append((tag, dict(attrs)))
        if tag == "td":
            self._cell = [dict(attrs), ""]

    def handle_endtag(self, tag):
        if tag == "td" and self._cell is not None:
            self.cells.append(tuple(self._cell))
            self._cell = None

    def handle_data(self, data):
        if self._cell is not None:
            self._cell[1] += data + " "


def parsed(body):
    page = TagCollector()
    page.feed(body.decode("utf-8"))
    return page


class PageTest(ServedTestCase):
    serve_words = ("--today", "2027-02-06", "--base-url", "https://calendar.example.org/")

    def test_todays_page(self):
        status, headers, body = self.server.get("/")
        self.assertEqual((status, headers["content-type"]), (200, "text/html; charset=utf-8"))
        self.assertIn("default-src 'none'", headers["content-security-policy"])
        page = parsed(body)
        self.assertEqual(page.tags[0], ("html", {"lang": "zh-Hant-HK"}))
        text = body.decode("utf-8")
        for shown in ("2027-02-06", "星期六", "丁未", "正月", "丙辰", "農曆年初一"):
            self.assertIn(shown, text)
        links = [attrs["href"] for tag, attrs in page.tags if tag == "a"]
        self.assertIn("webcal://calendar.example.org/calendar.ics", links)
        self.assertIn("https://calendar.example.org/calendar.ics", links)
        today = [cell for cell in page.cells if "today" in cell[0].get("class", "")]
        self.assertEqual(len(today), 1)
        self.assertEqual(today[0][0].get("aria-current"), "date")
        self.assertTrue(today[0][1].startswith("6 正月"))

    def test_a_month_grid(self):
        page = parsed(self.server.get("/1998/06")[2])
        cells = [text.split() for _, text in page.cells if text.strip()]
        self.assertEqual(len(cells), 30)
        self.assertEqual(cells[23][:2], ["24", "閏五月"])  # a leap month named
        self.assertIn("夏至", cells[20])
        leap = [attrs for tag, attrs in page.tags if tag == "span" and "leap" in attrs.get("class", "")]
        self.assertEqual(len(leap), 1)
        # Sunday first: 1 June 1998 was a Monday, one empty cell before it.
        self.assertEqual([c[1].strip() for c in page.cells[:1]], [""])
        headers = [attrs for tag, attrs in page.tags if tag == "th"]
        self.assertEqual([h.get("abbr") for h in headers][:1], ["星期日"])
        self.assertTrue(all(h.get("scope") == "col" for h in headers))
        links = [attrs["href"] for tag, attrs in page.tags if tag == "a"]
        self.assertIn("/1998/05", links)
        self.assertIn("/1998/07", links)
        self.assertEqual(parsed(self.server.get("/-103/01")[2]).tags[0][0], "html")
        self.assertNotIn("/-104/12", [a["href"] for t, a in parsed(self.server.get("/-103/01")[2]).tags if t == "a"])

    def test_the_year_page_holds_what_tavoli_year_shows(self):
        text = self.server.get("/2027")[2].decode("utf-8")
        shown = tavoli("year", "2027").decode("utf-8")
        for line in shown.splitlines():
            for word in line.split():
                if word.endswith(":") or word in ("初一", "節日", "公眾假期"):
                    continue
                self.assertIn(word.replace("大", "").replace("小", "") if word.endswith(("月大", "月小")) else word, text)

    def test_every_text_from_a_request_is_escaped(self):
        for path in ("/calendar.ics?feeds=%3Cscript%3Ealert(1)%3C/script%3E",
                     "/calendar.ics?%3Cb%3E=1", "/?%22onmouseover=%27x"):
            with self.subTest(path=path):
                status, headers, body = self.server.get(path)
                self.assertEqual((status, headers["content-type"]), (400, "text/html; charset=utf-8"))
                self.assertNotIn(b"<script>", body)
                self.assertNotIn(b"<b>", body)
                self.assertNotIn(b"\"onmouseover", body)
        self.assertIn(b"&lt;script&gt;", self.server.get("/calendar.ics?feeds=%3Cscript%3E")[2])


class AnniversaryTest(ServedTestCase):
    serve_words = ("--today", TODAY, "--base-url", "https://calendar.example.org")

    def test_the_feed_is_the_commands_for_the_rolling_window(self):
        entries = ["媽媽生日:8:15", "祖母忌日:5:1:leap", "a,b;c\\d:12:30"]
        query = "&".join("e=" + urllib.parse.quote(e) for e in entries)
        for extra, words in (("", []), ("&next-day=1&ordinary-month=1", ["--next-day", "--ordinary-month"])):
            with self.subTest(extra=extra):
                status, headers, body = self.server.get("/anniversaries.ics?" + query + extra)
                self.assertEqual((status, headers["content-type"]), (200, "text/calendar; charset=utf-8"))
                command = tavoli("ics", "--from", "2026", "--to", "2029", *words,
                                 *[w for e in entries for w in ("--anniversary", e)])
                self.assertEqual(without_stamps_and_names(body), without_stamps_and_names(command))
                self.assertEqual(events_by_icalendar(body), events_by_icalendar(command))
                self.assertEqual(events_by_vobject(body), events_by_vobject(command))
                self.assertEqual(len(events_by_vobject(body)), 12)
        summaries = {e[2] for e in events_by_vobject(self.server.get("/anniversaries.ics?" + query)[2])}
        self.assertIn("a,b;c\\d (農曆十二月三十)", summaries)
        calendar = icalendar.Calendar.from_ical(self.server.get("/anniversaries.ics?" + query)[2])
        self.assertEqual(str(calendar["X-PUBLISHED-TTL"]), "P1D")

    def test_refusals(self):
        long_name = "名" * 60
        self.assertEqual(self.server.get("/anniversaries.ics?e=" + urllib.parse.quote(long_name + ":1:1"))[0], 200)
        for query in ("", "e=" + urllib.parse.quote("名" * 61 + ":1:1"), "&".join(["e=x:1:1"] * 51),
                      "e=x:13:1", "e=x:1:31", "e=:1:1", "e=x%0Ay:1:1", "e=x%00:1:1", "e=x%ff:1:1", "e=x:1",
                      "e=x:1:1&next-day=2", "e=x:1:1&name=y"):
            with self.subTest(query=query):
                status, headers, body = self.server.get("/anniversaries.ics?" + query)
                self.assertEqual(status, 400)
                self.assertNotIn(b"BEGIN:VCALENDAR", body)

    def test_the_form_builds_the_subscription_link(self):
        status, _, body = self.server.get("/anniversaries")
        self.assertEqual(status, 200)
        page = parsed(body)
        self.assertEqual({attrs.get("name") for tag, attrs in page.tags if tag in ("input", "select")},
                         {"name", "month", "day", "leap", "next-day", "ordinary-month"})
        # The form sent with one entry already there and a name that is markup.
        status, _, body = self.server.get("/anniversaries?e=" + urllib.parse.quote("媽媽生日:8:15") +
                                          "&name=%3Cb%3E%22x&month=5&day=1&leap=1")
        self.assertEqual(status, 200)
        self.assertNotIn(b"<b>", body)
        page = parsed(body)
        links = [attrs["href"] for tag, attrs in page.tags if tag == "a"]
        link = "https://calendar.example.org/anniversaries.ics?e=" + urllib.parse.quote("媽媽生日:8:15", safe=":") + \
               "&e=" + urllib.parse.quote('<b>"x:5:1:leap', safe=":")
        self.assertIn(link, links)
        self.assertIn("webcal" + link[len("https"):], links)
        hidden = [attrs["value"] for tag, attrs in page.tags if tag == "input" and attrs.get("type") == "hidden"]
        self.assertEqual(hidden, ["媽媽生日:8:15", '<b>"x:5:1:leap'])
        self.assertEqual(self.server.get(link[len("https://calendar.example.org"):])[0], 200)
        status, _, body = self.server.get("/anniversaries?e=x:13:1")
        self.assertEqual(status, 400)
        self.assertIn("此農曆日期並不存在!", body.decode())


HOSTILE = [
    # (request bytes, the status expected)
    (b"GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /2027/%2e%2e HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /api/date/2027-01-01%00 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /%ff HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /%c0%af HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /%ed%a0%80 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /% HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /%zz HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /%0d%0aSet-Cookie:x HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?feeds=%00 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?feeds=lunar%ff HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?from=2000&to=2020 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?from=-5 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?from=99999999999999999999 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?from=1e3 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?from HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?from=2027&from=2027 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?" + b"&".join(b"k%d=1" % i for i in range(200)) + b" HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /calendar.ics?month-starts=true HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /api/date/2027-13-01 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /api/date/0x7e7-01-01 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /api/date/+2027-01-01 HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"GET /api/lunar/2027/1/31 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /api/lunar/2027/-1/1 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /api/year/2147483648 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /999999999999/01 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /2027/00 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET /2027/02/30 HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"GET //2027 HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"GET /index.php HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"GET /api/ HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"GET /calendar.ICS HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"GET /%E6%AD%A3%E6%9C%88 HTTP/1.1\r\nHost: x\r\n\r\n", 404),
    (b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", 405),
    (b"PUT /calendar.ics HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\nxx", 405),
    (b"DELETE /2027 HTTP/1.1\r\nHost: x\r\n\r\n", 405),
    (b"OPTIONS /api/year/2027 HTTP/1.1\r\nHost: x\r\n\r\n", 405),
    (b"TRACE / HTTP/1.1\r\nHost: x\r\n\r\n", 405),
    (b"BREW / HTTP/1.1\r\nHost: x\r\n\r\n", 405),
    (b"GET /" + b"a" * 20000 + b" HTTP/1.1\r\nHost: x\r\n\r\n", 414),
    (b"GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + b"b" * 20000 + b"\r\n\r\n", 431),
    (b"GET / HTTP/1.1\r\nHost: x\r\n" + b"".join(b"X-%d: y\r\n" % i for i in range(3000)) + b"\r\n", 431),
    (b"GET / HTTP/1.1\r\n\r\n", 400),                       # HTTP/1.1 without Host
    (b"GET / HTTP/9.9\r\nHost: x\r\n\r\n", 505),
    (b"GET /\x01 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400),
    (b"GET /api/year/2027 HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 400),
    (b"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n", 400),
    (b"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400),
    (b"GET / HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400),
    (b"GET / HTTP/1.1\r\nHost: x\r\n Folded: y\r\n\r\n", 400),
    (b"GET a= HTTP/1.1\r\nHost: x\r\n\r\n", 400),
    (b"GET / HTTP/1.0\r\n\r\n", 200),                       # HTTP/1.0 needs no Host
    # TLS spoken to the plain port: closed without an answer.
    (b"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03" + bytes(range(32)) + b"\r\n\r\n", None),
]


class HostileTest(unittest.TestCase):
    def test_hostile_requests_get_a_4xx_and_the_server_goes_on(self):
        with Server("--today", TODAY) as server:
            for i, (data, expected) in enumerate(HOSTILE):
                with self.subTest(i=i, request=data[:60]):
                    self.assertEqual(status_of(server.raw(data)), expected)
            # Many more: the same paths with their bytes garbled, from a fixed seed.
            rng = random.Random(27)
            answered = 0
            for _ in range(300):
                path = bytearray(rng.choice(HOSTILE[:34])[0].split(b" ")[1])
                for _ in range(rng.randint(1, 4)):
                    path[rng.randrange(1, len(path))] = rng.choice(b"%./?&=\x00\xff\xc3-0123456789az")
                if b" " in path or b"\r" in path or b"\n" in path:
                    continue
                status = status_of(server.raw(b"GET " + bytes(path) + b" HTTP/1.1\r\nHost: x\r\n\r\n"))
                self.assertIsNotNone(status, bytes(path))
                self.assertTrue(status == 200 or 400 <= status < 500, (bytes(path), status))
                answered += 1
            self.assertGreater(answered, 250)
            self.assertEqual(server.get("/api/date/2027-02-06")[0], 200)
            self.assertEqual(server.stop(), 0)
        # A line in the log for each request the server read, client text escaped.
        self.assertTrue(any("GET /%0d%0aSet-Cookie:x 400" in line for line in server.lines))
        self.assertFalse(any(line.startswith("Set-Cookie") for line in server.lines))


class LoadTest(unittest.TestCase):
    def test_idle_half_sent_connections_do_not_starve_a_request(self):
        with Server("--today", TODAY, "--threads", "2") as server:
            idle = []
            try:
                # More than one client may hold: its last ones are closed at once.
                for _ in range(200):
                    s = socket.create_connection((server.host, server.port), timeout=5, source_address=("127.0.0.2", 0))
                    s.sendall(b"GET /calendar.ics HTTP/1.1\r\nHost: x\r\nX-Slow: ")
                    idle.append(s)
                start = time.monotonic()
                status, _, body = server.get("/api/year/2027")
                self.assertEqual(status, 200)
                self.assertLess(time.monotonic() - start, 2.0)
                for s in idle[:2]:
                    s.sendall(b"1\r\n\r\n")
                    self.assertEqual(status_of(s.recv(64)), 200)
                # Beyond its limit a client's new connection is closed unanswered.
                closed = 0
                for s in idle[130:]:
                    s.settimeout(2)
                    try:
                        closed += s.recv(1) == b""
                    except (ConnectionResetError, socket.timeout):
                        closed += 1
                self.assertGreaterEqual(closed, 60)
                # Half-sent requests are not waited for when the server stops.
                start = time.monotonic()
                self.assertEqual(server.stop(), 0)
                self.assertLess(time.monotonic() - start, 4)
            finally:
                for s in idle:
                    s.close()

    def test_an_idle_connection_is_closed_after_its_time(self):
        with Server("--today", TODAY) as server:
            with socket.create_connection((server.host, server.port), timeout=30) as s:
                s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
                start = time.monotonic()
                self.assertEqual(s.recv(1), b"")
                self.assertLess(time.monotonic() - start, 25)
            server.stop()

    def test_keep_alive_pipelining_and_a_burst(self):
        with Server("--today", TODAY) as server:
            with socket.create_connection((server.host, server.port), timeout=10) as s:
                s.sendall(b"GET /api/year/2027 HTTP/1.1\r\nHost: x\r\n\r\nGET /api/date/2027-02-06 HTTP/1.1\r\nHost: x\r\n\r\n"
                          b"HEAD /calendar.ics HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                answer = b""
                while chunk := s.recv(65536):
                    answer += chunk
            self.assertEqual(answer.count(b"HTTP/1.1 200 OK\r\n"), 3)
            self.assertIn(b'"monthName":"\xe6\xad\xa3\xe6\x9c\x88"', answer)

            def fetch(i):
                path = ("/calendar.ics?feeds=terms", f"/api/date/2027-01-{i % 28 + 1:02d}", "/2027/02", "/")[i % 4]
                connection = server.connection(timeout=30)
                try:
                    for _ in range(5):
                        connection.request("GET", path)
                        response = connection.getresponse()
                        response.read()
                        if response.status != 200:
                            return response.status
                    return 200
                finally:
                    connection.close()

            with ThreadPoolExecutor(max_workers=32) as pool:
                statuses = list(pool.map(fetch, range(200)))
            self.assertEqual(statuses, [200] * 200)
            self.assertEqual(server.stop(), 0)
        self.assertEqual(sum(1 for line in server.lines if " GET " in line and line.endswith("ms")), 1000 + 2)


class LifecycleTest(unittest.TestCase):
    def test_ready_line_log_line_and_signals(self):
        for how in (signal.SIGTERM, signal.SIGINT):
            with Server() as server:
                self.assertRegex(server.ready_line, r"^listening on http://127\.0\.0\.1:\d+/$")
                self.assertNotEqual(server.port, 0)
                # A request under way when the signal comes is finished.
                connection = server.connection()
                connection.request("GET", "/calendar.ics?from=2030&to=2039")
                time.sleep(0.05)
                server.process.send_signal(how)
                response = connection.getresponse()
                self.assertEqual(response.status, 200)
                self.assertTrue(response.read().endswith(b"END:VCALENDAR\r\n"))
                self.assertEqual(server.stop(how), 0)
                with self.assertRaises(OSError):
                    socket.create_connection((server.host, server.port), timeout=2).close()
            line = next(line for line in server.lines if "/calendar.ics" in line)
            self.assertRegex(line, r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.1 GET /calendar\.ics\?from=2030&to=2039 200 \d+ [0-9.]+ms$")

    def test_ipv6_loopback(self):
        with Server("--today", TODAY, listen="[::1]:0") as server:
            self.assertRegex(server.ready_line, r"^listening on http://\[::1\]:\d+/$")
            self.assertEqual(server.get("/api/year/2027")[0], 200)
            self.assertIn("webcal://[::1]:", server.get("/")[2].decode())
            self.assertEqual(server.stop(), 0)

    def test_bad_words_and_a_taken_port(self):
        for words in (["--listen", "localhost:80"], ["--listen", "127.0.0.1"], ["--listen", "127.0.0.1:70000"],
                      ["--threads", "0"], ["--base-url", "ftp://x"], ["--today", "2027-02-30"], ["extra"]):
            with self.subTest(words=words):
                done = subprocess.run([TAVOLI, "serve", *words], capture_output=True, timeout=10)
                self.assertIn(done.returncode, (1, 2))
                self.assertIn("tavoli serve:", done.stderr.decode())
        with Server() as server:
            done = subprocess.run([TAVOLI, "serve", "--listen", f"127.0.0.1:{server.port}"], capture_output=True, timeout=10)
            self.assertEqual(done.returncode, 1)
            self.assertIn(f"127.0.0.1:{server.port}", done.stderr.decode())
            server.stop()


if __name__ == "__main__":
    unittest.main()
