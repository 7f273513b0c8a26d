#!/usr/bin/env python3
"""The planner's two services for a test, over plain HTTP on 127.0.0.1: planner_service.py LOG

It prints its port. GET /weatherapi/locationforecast/2.0/compact answers with a forecast of ten days from the
current hour, hourly for two days and then in six-hour steps, written as the location-forecast service writes
it; GET /search answers with two Thai places, and none for a query of "ไม่มี". Each request line and its
headers are appended to LOG, a blank line after each.
"""

import datetime
import http.server
import json
import sys
import urllib.parse

LOG = sys.argv[1]
SKIES = ["clearsky_day", "partlycloudy_day", "cloudy", "lightrain", "heavyrainandthunder", "fog", "fair_night"]


def forecast():
    start = datetime.datetime.now(datetime.timezone.utc).replace(minute=0, second=0, microsecond=0)
    series = []
    for step in range(90):
        hours = step if step < 48 else 48 + (step - 48) * 6
        when = start + datetime.timedelta(hours=hours)
        block = {"summary": {"symbol_code": SKIES[(hours // 5) % len(SKIES)]},
                 "details": {"precipitation_amount": round((hours * 7 % 11) / 5.0, 1)}}
        data = {"instant": {"details": {"air_temperature": round(27 + 5 * ((hours % 24) - 12) / 12.0, 1),
                                        "relative_humidity": 60 + hours % 30, "wind_speed": 1.5}}}
        data["next_1_hours" if step < 48 else "next_6_hours"] = block
        series.append({"time": when.strftime("%Y-%m-%dT%H:%M:%SZ"), "data": data})
    return {"type": "Feature", "geometry": {"type": "Point", "coordinates": [102.78, 17.41, 180]},
            "properties": {"meta": {"updated_at": start.isoformat()}, "timeseries": series}}


PLACES = [
    {"place_id": 1, "lat": "17.4138", "lon": "102.7870", "display_name": "อุดรธานี, จังหวัดอุดรธานี, ประเทศไทย"},
    {"place_id": 2, "lat": "17.9757", "lon": "102.6331", "display_name": "เวียงจันทน์, ประเทศลาว"},
]


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(LOG, "a") as file:
            file.write(self.requestline + "\n" + str(self.headers) + "\n")
        path, _, query = self.path.partition("?")
        if path == "/search":
            wanted = urllib.parse.parse_qs(query).get("q", [""])[0]
            body = [] if wanted == "ไม่มี" else PLACES
        elif path == "/weatherapi/locationforecast/2.0/compact":
            body = forecast()
        else:
            self.send_response(404)
            self.end_headers()
            return
        text = json.dumps(body, ensure_ascii=False).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
