#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tavoli serve under load beside nginx, in one run on this machine, loopback only: wrk at 64
# connections for 10 s on each of
#   - /calendar.ics?from=2027&to=2027 (a year, cached) from tavoli serve, and the same bytes as a
#     static file from nginx;
#   - /api/date/2027-02-06 from tavoli serve, and the same bytes from nginx;
# then the time of the first request for each of ten new windows (three years compiled and
# written each), from the server's own log line and from curl.
# usage: bench/serve_load.sh [BUILD]   (BUILD defaults to build; needs wrk, nginx-light, curl)
set -euo pipefail
build="${1:-build}"
tavoli="$(cd "$build" && pwd)/command/tavoli"
seconds=10
connections=64
threads=4
scratch="$(mktemp -d /tmp/tavoli-serve-bench-XXXXXX)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server on a free port; its port from the ready line.
"$tavoli" serve --listen 127.0.0.1:0 2>"$scratch/serve.log" &
pids+=($!)
for _ in $(seq 100); do grep -q '^listening on' "$scratch/serve.log" && break; sleep 0.05; done
port=$(sed -n 's|^listening on http://127.0.0.1:\([0-9]*\)/$|\1|p' "$scratch/serve.log")
base="http://127.0.0.1:$port"

# nginx on another port, serving the server's own bytes as static files.
mkdir -p "$scratch/www/api/date" "$scratch/nginx"
curl -sf "$base/calendar.ics?from=2027&to=2027" -o "$scratch/www/calendar.ics"
curl -sf "$base/api/date/2027-02-06" -o "$scratch/www/api/date/2027-02-06"
# nginx's workers, started by root, run as another user: they read the files through the world's bits.
chmod 755 "$scratch"
chmod -R a+rX "$scratch/www"
nginx_port=$((port + 1))
while (echo >"/dev/tcp/127.0.0.1/$nginx_port") 2>/dev/null; do nginx_port=$((nginx_port + 1)); done
cat >"$scratch/nginx/nginx.conf" <<CONF
worker_processes auto;
daemon off;
pid $scratch/nginx/nginx.pid;
error_log $scratch/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $scratch/nginx;
  proxy_temp_path $scratch/nginx;
  fastcgi_temp_path $scratch/nginx;
  uwsgi_temp_path $scratch/nginx;
  scgi_temp_path $scratch/nginx;
  sendfile on;
  types { text/calendar ics; }
  default_type application/json;
  server {
    listen 127.0.0.1:$nginx_port;
    root $scratch/www;
  }
}
CONF
nginx -c "$scratch/nginx/nginx.conf" &
pids+=($!)
for _ in $(seq 100); do curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/calendar.ics" && break; sleep 0.05; done
cmp <(curl -sf "http://127.0.0.1:$nginx_port/calendar.ics") "$scratch/www/calendar.ics"

# "requests/s p99" of one wrk run.
load() {
  wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency "$1" >"$scratch/wrk.txt"
  local rate p99
  rate=$(awk '/^Requests\/sec:/ {print $2}' "$scratch/wrk.txt")
  p99=$(awk '$1 == "99%" {print $2}' "$scratch/wrk.txt")
  if grep -q 'Non-2xx' "$scratch/wrk.txt"; then echo "wrk saw failures on $1" >&2; cat "$scratch/wrk.txt" >&2; exit 1; fi
  echo "$rate $p99"
}

printf '%-44s %12s %10s\n' "" "requests/s" "p99"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
for path in "/calendar.ics?from=2027&to=2027" "/api/date/2027-02-06"; do
  static="${path%%\?*}"
  read -r ours ours_p99 <<<"$(load "$base$path")"
  read -r theirs theirs_p99 <<<"$(load "http://127.0.0.1:$nginx_port$static")"
  printf '%-44s %12s %10s\n' "tavoli serve $path" "$ours" "$ours_p99" "nginx static $static" "$theirs" "$theirs_p99"
  echo "  ratio tavoli/nginx: $(ratio "$ours" "$theirs")"
done

# The first request for a new window: years no request has asked for yet.
echo "first request for a new window (three years compiled and written):"
for k in $(seq 0 9); do
  first=$((3000 + 3 * k))
  curl -sf -o /dev/null -w "  from=$first&to=$((first + 2)): curl %{time_total} s, " "$base/calendar.ics?from=$first&to=$((first + 2))"
  sleep 0.05
  grep -F "/calendar.ics?from=$first&to=" "$scratch/serve.log" | awk '{print "server " $NF}'
done
echo "(machine: $(nproc) processors; $(uname -r); tavoli serve with its default threads)"
