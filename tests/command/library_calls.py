"""The calls a program makes into libtavoli, and those the library's own code makes from there into
core and almanac (namespace tavoli::internal), in the order they happen. Run inside gdb:

    gdb -batch -nx -x tests/command/library_calls.py --args build/command/tavoli year 2027

prints one line per call into the library and, indented beneath it, each function it calls down
to with how often (calls in a row with the same calls beneath counted, "x 24"); with
LIBRARY_CALLS_JSON=FILE it also writes {"exit": status, "calls": [[call, [down, ...]], ...]} there,
every call down in its order. With LIBRARY_CALLS_SUMMARY=1 it prints instead each function called
into once, in the order of first calls, with how often and all the calls down beneath it. The
program's own output goes to /dev/null.

The boundaries are read from the binaries, not listed here: a call into the library is a call
from the program to a function libtavoli exports; a call down is a direct call from a function
of the library (tavoli:: outside tavoli::internal) to one of tavoli::internal, as objdump shows
them in libtavoli. Calls inlined by the compiler are no calls and do not show."""
import bisect
import json
import os
import re
import subprocess

import gdb

# Shorter spellings of what the demangler writes out in full.
SHORTER = [
    ("std::chrono::time_point<std::chrono::_V2::system_clock, std::chrono::duration<long, std::ratio<86400l, 1l> > >", "sys_days"),
    ("std::chrono::time_point<std::chrono::_V2::system_clock, std::chrono::duration<long, std::ratio<1l, 1l> > >", "sys_seconds"),
    ("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"),
    ("std::basic_string_view<char, std::char_traits<char> >", "std::string_view"),
    ("[abi:cxx11]", ""),
]


def shorter(name):
    for spelled, short in SHORTER:
        name = name.replace(spelled, short)
    # The inline namespace of the release, and the symbol version nm adds to exported names.
    return re.sub(r"@@?TAVOLI_[0-9.]+$", "", re.sub(r"tavoli::v[0-9]+::", "tavoli::", name))


def demangled(names):
    out = subprocess.run(["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def is_internal(name):
    return name.startswith("tavoli::internal::")


def is_library(name):
    return name.startswith("tavoli::") and not is_internal(name)


def mapped_base(path):
    """Where the shared object at `path` is loaded: the start of its mapping at file offset 0."""
    real = os.path.realpath(path)
    for line in gdb.execute("info proc mappings", to_string=True).splitlines():
        fields = line.split()
        if len(fields) >= 6 and fields[-1] == real and int(fields[3], 16) == 0:
            return int(fields[0], 16)
    raise gdb.GdbError("no mapping of " + real)


class Library:
    """libtavoli's functions at their run-time addresses."""

    def __init__(self, path):
        self.path = path
        base = mapped_base(path)
        listing = subprocess.run(["nm", "--defined-only", path], capture_output=True, text=True, check=True).stdout
        symbols = [line.split(" ", 2) for line in listing.splitlines() if line.count(" ") >= 2]
        symbols = [(int(value, 16), kind, name) for value, kind, name in symbols if kind in "tTwWiI"]
        names = demangled([name for _, _, name in symbols])
        self.functions = sorted((base + value, name) for (value, _, _), name in zip(symbols, names))
        self.starts = [address for address, _ in self.functions]
        exported = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True,
                                  check=True).stdout
        exported = [line.split(" ", 2) for line in exported.splitlines() if line.count(" ") >= 2]
        exported = [(int(value, 16), name) for value, kind, name in exported if kind in "TW"]
        self.exported = [(base + value, name) for (value, _), name in zip(exported, demangled([n for _, n in exported]))]
        self.down = self.calls_down(base)

    def name_at(self, address):
        i = bisect.bisect_right(self.starts, address) - 1
        return self.functions[i][1] if i >= 0 else ""

    def calls_down(self, base):
        """The functions of tavoli::internal that a function of the library calls or jumps to."""
        code = subprocess.run(["objdump", "-d", "--no-show-raw-insn", self.path], capture_output=True, text=True,
                              check=True).stdout
        header = re.compile(r"^[0-9a-f]+ <(.+)>:$")
        call = re.compile(r"\s(?:call|jmp)\s+([0-9a-f]+) <([^>+]+)>$")
        targets = {}  # caller -> {(address, callee)}
        caller = None
        for line in code.splitlines():
            m = header.match(line)
            if m:
                caller = m.group(1)
                continue
            m = call.search(line)
            if m and caller is not None:
                targets.setdefault(caller, set()).add((int(m.group(1), 16), m.group(2)))
        callers = list(targets)
        from_library = [targets[caller] for caller, name in zip(callers, demangled(callers)) if is_library(name)]
        callees = sorted({c for found in from_library for c in found})
        return {base + address: name for (address, _), name in zip(callees, demangled([m for _, m in callees]))
                if is_internal(name)}


class Trace:
    def __init__(self):
        self.calls = []  # [name, [names down]]

    def into_library(self, name):
        self.calls.append([name, []])

    def down(self, name):
        if not self.calls:
            self.calls.append(["(before any call into the library)", []])
        self.calls[-1][1].append(name)


class Entry(gdb.Breakpoint):
    def __init__(self, address, name, record):
        super().__init__("*0x%x" % address, internal=True)
        self.name = name
        self.record = record

    def stop(self):
        caller = gdb.newest_frame().older()
        self.record(self.name, caller.pc() if caller is not None else 0)
        return False


def main():
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("tbreak main")
    # gdb.parameter("args") is empty in gdb 13; "show args" says them.
    args = re.search(r'"(.*)"\.$', gdb.execute("show args", to_string=True).strip()).group(1)
    gdb.execute("run %s > /dev/null" % args)
    path = next((o.filename for o in gdb.objfiles() if os.path.basename(o.filename).startswith("libtavoli.so")), None)
    if path is None:
        raise gdb.GdbError("the program does not load libtavoli.so")
    library = Library(path)
    trace = Trace()

    def in_library(pc):
        return gdb.solib_name(pc) == path

    def into_library(name, caller):
        if gdb.solib_name(caller) is None:  # from the program itself
            trace.into_library(shorter(name))

    def down(name, caller):
        # A tail call from the library leaves the library's caller as the caller.
        if not in_library(caller) or not is_internal(library.name_at(caller)):
            trace.down(shorter(name))

    for address, name in library.exported:
        Entry(address, name, into_library)
    for address, name in library.down.items():
        Entry(address, name, down)
    exits = []
    gdb.events.exited.connect(lambda event: exits.append(getattr(event, "exit_code", None)))
    gdb.execute("continue")
    # Each call into the library, repeats in a row counted; beneath it each function it called
    # down to, in the order of their first calls, with how often.
    shown = []
    for name, below in trace.calls:
        counts = {}
        for callee in below:
            counts[callee] = counts.get(callee, 0) + 1
        if shown and shown[-1][0] == name and shown[-1][2] == counts:
            shown[-1][1] += 1
        else:
            shown.append([name, 1, counts])
    if os.environ.get("LIBRARY_CALLS_SUMMARY"):
        totals = {}
        for name, count, counts in shown:
            calls, below = totals.setdefault(name, [0, {}])
            totals[name][0] += count
            for callee, n in counts.items():
                below[callee] = below.get(callee, 0) + n * count
        shown = [[name, calls, below] for name, (calls, below) in totals.items()]
    for name, count, counts in shown:
        print(name + (" x %d" % count if count > 1 else ""))
        for callee, n in counts.items():
            print("    " + callee + (" x %d" % n if n > 1 else ""))
    if os.environ.get("LIBRARY_CALLS_JSON"):
        with open(os.environ["LIBRARY_CALLS_JSON"], "w", encoding="utf-8") as f:
            json.dump({"exit": exits[0] if exits else None, "calls": trace.calls}, f, ensure_ascii=False)


main()
