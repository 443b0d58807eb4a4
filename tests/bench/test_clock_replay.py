"""The benchmark replays recorded sound servers through the game's own play clock. Its output is checked here
against figures worked out afresh, so that neither the clock nor the way it is measured can hide a fault."""

import os
import statistics
import subprocess
import tempfile
import unittest
from pathlib import Path

BENCH = Path(os.environ["TUNORRA_BUILD"]) / "bench" / "tunorra_bench"
RECORDINGS = Path(__file__).resolve().parent.parent / "data" / "sound-servers"
SAMPLE_RATE = 44100
SETTLE = 1.0


def read_trace(path):
    rows = [line.split(",") for line in path.read_text().splitlines()[1:] if line]
    return [(float(seconds), event, float(value)) for seconds, event, value in rows]


def steady_line(trace):
    """Least squares through the frames taken, against the time they were taken at."""
    points, taken = [], 0.0
    for seconds, event, value in trace:
        if event == "mixed":
            points.append((seconds, taken / SAMPLE_RATE))
            taken += value
    mean_x = statistics.fmean(x for x, _ in points)
    mean_y = statistics.fmean(y for _, y in points)
    slope = sum((x - mean_x) * (y - mean_y) for x, y in points) / sum((x - mean_x) ** 2 for x, _ in points)
    return lambda seconds: mean_y + slope * (seconds - mean_x)


def percentile(values, share):
    values = sorted(values)
    return values[int(share * (len(values) - 1))]


class ClockReplay(unittest.TestCase):
    def test_each_recorded_server_gives_smooth_rows_on_the_devices_pace(self):
        for path in sorted(RECORDINGS.glob("*.csv")):
            with self.subTest(path.stem):
                trace = read_trace(path)
                output = subprocess.run([BENCH, "clock", path], check=True, capture_output=True, text=True).stdout
                ticks = [tuple(map(float, line.split(" "))) for line in output.splitlines()]
                frames = [(seconds, value) for seconds, event, value in trace if event == "frame"]
                self.assertEqual([seconds for seconds, _ in ticks], [round(s, 6) for s, _ in frames])

                steps = [abs(now - before - frame_time) for (_, before), (seconds, now), (_, frame_time)
                         in zip(ticks, ticks[1:], frames[1:]) if seconds >= SETTLE]
                device = steady_line(trace)
                gaps = [now - device(seconds) for seconds, now in ticks if seconds >= SETTLE]
                median = statistics.median(gaps)
                self.assertLessEqual(percentile(steps, 0.99), 0.0005)
                self.assertLessEqual(max(steps), 0.002)
                self.assertLessEqual(percentile([abs(gap - median) for gap in gaps], 0.99), 0.002)

    def test_a_damaged_trace_is_refused_by_its_line(self):
        for damage in ["0.01,frame,oops", "0.01,mixed,-5", "0.01,mixed,1.5", "0.01,tick,0.016", "0.01,frame"]:
            with self.subTest(damage), tempfile.TemporaryDirectory() as folder:
                damaged = Path(folder) / "damaged.csv"
                damaged.write_text(f"seconds,event,value\n0.0,mixed,512\n{damage}\n")
                run = subprocess.run([BENCH, "clock", damaged], capture_output=True, text=True)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("line 3", run.stderr)
                self.assertEqual(run.stdout, "")


if __name__ == "__main__":
    unittest.main()
