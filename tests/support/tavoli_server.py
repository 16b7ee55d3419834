"""`tavoli serve` started on a free loopback port for a test, and stopped after it."""
import http.client
import os
import re
import select
import signal
import socket
import subprocess
import threading
import time
import unittest

TAVOLI = os.environ["TAVOLI"]
READY = re.compile(r"^listening on http://(\[[0-9a-f:]+\]|[0-9.]+):(\d+)/$")


class Server:
    """The real program, listening on a port of its own choosing; its standard error kept as lines."""

    def __init__(self, *words, listen="127.0.0.1:0"):
        self.process = subprocess.Popen([TAVOLI, "serve", "--listen", listen, *words], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.lines = []
        self.ready_line = self._wait_until_ready()
        host, port = READY.match(self.ready_line).groups()
        self.host, self.port = host.strip("[]"), int(port)
        self._drain = threading.Thread(target=self._keep_lines, daemon=True)
        self._drain.start()

    def _wait_until_ready(self, seconds=20):
        deadline = time.monotonic() + seconds
        pending = b""
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stderr], [], [], 0.2)
            if not ready:
                if self.process.poll() is not None:
                    break
                continue
            chunk = os.read(self.process.stderr.fileno(), 4096)
            if not chunk:
                break
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                self.lines.append(line.decode("utf-8", "replace"))
                if READY.match(self.lines[-1]):
                    self._rest = pending
                    return self.lines[-1]
        self.process.kill()
        raise AssertionError("tavoli serve did not get ready: " + "\n".join(self.lines))

    def _keep_lines(self):
        pending = self._rest
        while True:
            chunk = os.read(self.process.stderr.fileno(), 65536)
            if not chunk:
                break
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                self.lines.append(line.decode("utf-8", "replace"))

    def connection(self, timeout=30):
        return http.client.HTTPConnection(self.host, self.port, timeout=timeout)

    def get(self, path, headers=None, method="GET"):
        """(status, headers as a dict of lower-case names, body bytes) of one request on a new connection."""
        connection = self.connection()
        try:
            connection.request(method, path, headers=headers or {})
            response = connection.getresponse()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
        finally:
            connection.close()

    def raw(self, data, source="127.0.0.1", timeout=10):
        """The bytes answered to bytes sent as they are (until the server closes or the time runs out)."""
        with socket.create_connection((self.host, self.port), timeout=timeout, source_address=(source, 0)) as s:
            # The sending side stays open: a client that half-closes may find its request dropped.
            try:
                s.sendall(data)
            except OSError:
                pass  # refused before it was all sent: its answer may still be there to read
            answer = b""
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline:
                try:
                    chunk = s.recv(65536)
                except (ConnectionResetError, socket.timeout):
                    break
                if not chunk:
                    break
                answer += chunk
                if answer_is_whole(answer):
                    break
            return answer

    def stop(self, how=signal.SIGTERM, seconds=15):
        """The exit status after the signal."""
        if self.process.poll() is None:
            self.process.send_signal(how)
        try:
            status = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError("tavoli serve did not end after its signal")
        self._drain.join(timeout=5)
        return status

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def answer_is_whole(answer):
    """Whether a raw answer holds its headers and as many bytes of body as its Content-Length says."""
    head, separator, body = answer.partition(b"\r\n\r\n")
    if not separator:
        return False
    match = re.search(rb"(?im)^content-length: *(\d+)\r?$", head)
    return match is not None and len(body) >= int(match.group(1))


def status_of(answer):
    """The status code of a raw HTTP answer, or None for no answer."""
    match = re.match(rb"HTTP/1\.[01] (\d{3}) ", answer)
    return int(match.group(1)) if match else None


class ServedTestCase(unittest.TestCase):
    """Tests of one server for the whole class, started with the class's serve_words."""
    serve_words = ()

    @classmethod
    def setUpClass(cls):
        cls.server = Server(*cls.serve_words)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.server.__exit__()
