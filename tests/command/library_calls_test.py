"""The route of the command's calls: into libtavoli, down from there to core and almanac
(tavoli::internal) once for the year it compiles, and back up with only reads of the compiled year.
The calls are recorded by gdb's breakpoints (library_calls.py beside this file)."""
import json
import os
import subprocess
import tempfile
import unittest

TAVOLI = os.environ["TAVOLI"]
GDB = os.environ.get("GDB", "gdb")
SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "library_calls.py")
COMPILE = "tavoli::Year::Compile(int)"
# The almanac's one writer of zero-padded digits, beneath the library's ToString of dates and
# times: text, no calendar fact.
DIGITS = "tavoli::internal::ZeroPadded(long long, int)"


def calls_of(*words):
    """[[call into the library, [calls down beneath it]], ...] of one run of tavoli."""
    with tempfile.TemporaryDirectory() as scratch:
        record = os.path.join(scratch, "calls.json")
        # The leak checker cannot stop a process that gdb already traces.
        environment = dict(os.environ, LIBRARY_CALLS_JSON=record,
                           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
        run = subprocess.run([GDB, "-batch", "-nx", "-x", SCRIPT, "--args", TAVOLI, *words], capture_output=True,
                             text=True, env=environment, timeout=240)
        if not os.path.exists(record):
            raise AssertionError("gdb recorded nothing:\n" + run.stdout + run.stderr)
        with open(record, encoding="utf-8") as f:
            recorded = json.load(f)
    if recorded["exit"] != 0:
        raise AssertionError("tavoli %s exited with %s" % (" ".join(words), recorded["exit"]))
    return recorded["calls"]


def going_down(calls):
    """The calls into the library that go down for more than the digits of a text."""
    return [(call, below) for call, below in calls if any(name != DIGITS for name in below)]


class LibraryCallsTest(unittest.TestCase):
    def test_the_year_is_compiled_once_then_only_read(self):
        calls = calls_of("year", "2027")
        self.assertEqual([call for call, _ in going_down(calls)], [COMPILE], calls)
        below = going_down(calls)[0][1]
        self.assertEqual(sum(1 for name in below if name.startswith("tavoli::internal::CompileYear(")), 1, below)
        # Nothing before it, and after it only reads of the compiled year and texts of its dates.
        self.assertEqual(calls[0][0], COMPILE, calls)
        others = {call for call, _ in calls[1:] if not call.startswith(("tavoli::Year::", "tavoli::ToString("))}
        self.assertEqual(others, set())

    def test_json_compiles_the_year_once_and_takes_each_utc_minute_from_its_hong_kong_minute(self):
        calls = calls_of("year", "2027", "--json")
        down = going_down(calls)
        self.assertEqual(down[0][0], COMPILE, calls)
        self.assertEqual(sum(1 for name in down[0][1] if name.startswith("tavoli::internal::CompileYear(")), 1)
        # Each term's and phase's UTC minute is its Hong Kong minute eight hours back, worked out by
        # the core's calendar (the day before may be a Julian date), one call each.
        later = {(call, tuple(below)) for call, below in down[1:]}
        self.assertEqual(later, {("tavoli::UtcTimeOf(tavoli::Instant const&)",
                                  ("tavoli::internal::UtcOfHongKongMinute(tavoli::internal::CalendarDateTime const&)",))})
        shown = json.loads(subprocess.run([TAVOLI, "year", "2027", "--json"], capture_output=True, text=True,
                                          check=True, timeout=60).stdout)
        self.assertEqual(len(down) - 1, len(shown["terms"]) + len(shown["phases"]))

    def test_the_calendar_file_is_one_call_into_the_library(self):
        calls = calls_of("ics", "--from", "2027", "-o", "-")
        self.assertEqual([call for call, _ in going_down(calls)],
                         ["tavoli::WriteICalendarOfYears(int, int, tavoli::ICalendarFeeds const&, sys_seconds, "
                          "std::function<bool (std::string_view)> const&)"], calls)


if __name__ == "__main__":
    unittest.main()
