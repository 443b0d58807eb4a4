#pragma once

#include <istream>
#include <string>
#include <vector>

// A sound device's timing, as the game saw it: the moments at which the device took a buffer of music, and
// those at which a frame began. Written as CSV with the header `seconds,event,value`, in time order:
// `mixed` rows give the frames of the buffer taken, `frame` rows the frame time.
namespace tunorra::trace {

struct Event {
    enum class Kind { Mixed, Frame };
    double seconds;
    Kind kind;
    double value;
};
using Trace = std::vector<Event>;

// Throws std::runtime_error, naming the line, on anything but that format.
Trace read(std::istream& csv);
Trace readFile(const std::string& path);

// The play clock after one frame.
struct Tick {
    double seconds;
    double frameTime;
    double clock;
};

// Feeds the trace through the game's own position code and play clock, with the trace's times in place of
// the wall clock. The music starts at 0 with the trace.
std::vector<Tick> replay(const Trace& trace);

// How smoothly and truly the clock followed the device, after the first `settle` seconds.
struct Figures {
    double stepOffP99 = 0; // |clock step - frame time|, in seconds
    double stepOffMax = 0;
    double paceOffP99 = 0; // |clock - the device's steady line|, less the median of that gap
};
Figures measure(const Trace& trace, const std::vector<Tick>& ticks, double settle = 1);

// A device that takes buffers of 512 frames at `pace` times the wall clock's speed, in bursts: every
// `period` seconds it takes as many as it has played since. Frames come every `frame` seconds, each late by
// up to `jitter`. The device wakes first at `startsAt`, and from `stopsAt` on it takes nothing more.
struct Device {
    double period = 512 / 44100.0;
    double pace = 1;
    double frame = 1.0 / 60;
    double jitter = 0;
    double seconds = 30;
    double startsAt = 0;
    double stopsAt = 1e9;
    unsigned seed = 1;
};
Trace simulate(const Device& device);

} // namespace tunorra::trace
