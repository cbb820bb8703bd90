#!/usr/bin/env python3
"""Measures how the backend serves players while other connections trickle their requests in, a byte at a time.

Starts build/release/bin/tarvo-backend on a new database, opens the slow connections, then lets the players sign in
and ask for boards and the time, one request after another. Prints how many of the players' requests were answered,
and how long they took. Nothing here passes or fails."""

import argparse
import http.client
import json
import secrets
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def start_backend(folder, extra):
    backend = subprocess.Popen([str(ROOT / "build/release/bin/tarvo-backend"), "--db", str(Path(folder) / "slow.db"),
                                "--listen", "127.0.0.1:0", *extra], stdout=subprocess.PIPE, text=True)
    address = backend.stdout.readline().split()[-1].removeprefix("http://")
    host, port = address.rsplit(":", 1)
    return backend, host, int(port)


def trickle(host, port, stop, seconds_between_bytes, opened):
    """One slow connection after another: each sends its headers a byte at a time, for as long as it is let."""
    header = b"POST /v1/request HTTP/1.1\r\nHost: slow\r\nX-Filler: " + b"a" * 100_000
    while not stop.is_set():
        try:
            with socket.create_connection((host, port), timeout=10) as connection:
                opened.append(1)
                for byte in header:
                    connection.sendall(bytes([byte]))
                    if stop.wait(seconds_between_bytes):
                        return
        except OSError:
            stop.wait(0.1)


def play(host, port, stop, timeout, results, lock):
    """One player: signs in, then asks again and again; each request is answered in time, or counts as lost."""
    connection = None
    session = ""
    secret = secrets.token_hex(32)
    requests = [{"type": "aroundMeLeaderboard", "shortCode": "NORMAL", "entryCount": 20, "includeFirst": 3,
                 "includeLast": 3},
                {"type": "event", "key": "GET_TIMESTAMP_UTC", "attributes": {}},
                {"type": "event", "key": "SUBMIT_SCORE_NORMAL", "attributes": {"SCORE": 0}}]
    count = 0
    while not stop.is_set():
        if not session:
            request = {"type": "deviceAuthentication", "secret": secret, "country": "FI"}
        else:
            request = dict(requests[count % len(requests)], session=session)
            if request.get("key") == "SUBMIT_SCORE_NORMAL":
                request["attributes"] = {"SCORE": count}
        count += 1
        body = json.dumps(request)
        started = time.monotonic()
        answered = False
        try:
            connection = http.client.HTTPConnection(host, port, timeout=timeout)
            connection.request("POST", "/v1/request", body, {"Content-Type": "application/json"})
            answer = connection.getresponse()
            data = json.loads(answer.read())
            answered = answer.status == 200 and "error" not in data
            session = data.get("session", session)
        except (OSError, ValueError, http.client.HTTPException):
            pass
        finally:
            connection.close()
        took = time.monotonic() - started
        with lock:
            results.append((answered, took))
        stop.wait(0.05)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--slow", type=int, default=200, help="slow connections (200)")
    parser.add_argument("--players", type=int, default=50, help="players asking at the same time (50)")
    parser.add_argument("--seconds", type=float, default=30, help="how long the players ask (30)")
    parser.add_argument("--byte-every", type=float, default=2, help="seconds between a slow connection's bytes (2)")
    parser.add_argument("--timeout", type=float, default=5, help="seconds a player waits for an answer (5)")
    parser.add_argument("backend_options", nargs="*", help="passed on to the backend, after --")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        backend, host, port = start_backend(folder, arguments.backend_options)
        try:
            stop_slow = threading.Event()
            opened = []
            slow = [threading.Thread(target=trickle, args=(host, port, stop_slow, arguments.byte_every, opened),
                                     daemon=True) for _ in range(arguments.slow)]
            for thread in slow:
                thread.start()
            time.sleep(3)

            stop = threading.Event()
            results = []
            lock = threading.Lock()
            players = [threading.Thread(target=play, args=(host, port, stop, arguments.timeout, results, lock))
                       for _ in range(arguments.players)]
            for thread in players:
                thread.start()
            time.sleep(arguments.seconds)
            stop.set()
            for thread in players:
                thread.join()
            stop_slow.set()
        finally:
            backend.kill()
            backend.wait()

    times = sorted(took if answered else float("inf") for answered, took in results)
    answered = sum(1 for is_answered, _ in results if is_answered)
    within = sum(1 for is_answered, took in results if is_answered and took <= 1)

    def percentile(share):
        value = times[min(len(times) - 1, int(share * len(times)))]
        return "none" if value == float("inf") else f"{value * 1000:.0f} ms"

    print(f"{arguments.slow} slow connections ({len(opened)} opened), {arguments.players} players, "
          f"{arguments.seconds:.0f} s")
    print(f"{len(results)} requests, {answered} answered ({100 * answered / max(1, len(results)):.1f} %), "
          f"{within} within 1 s ({100 * within / max(1, len(results)):.1f} %)")
    print(f"latency: median {percentile(0.5)}, p99 {percentile(0.99)}, "
          f"{len(results) / arguments.seconds:.0f} requests a second")


if __name__ == "__main__":
    sys.exit(main())
