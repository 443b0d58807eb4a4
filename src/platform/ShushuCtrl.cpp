/*
 * Forwards analytics events to static methods of one Java class. The overloads fix the number and
 * types of the values, and all but the revenue one go through send, which names the Java method
 * and hands the arguments on with their types unchanged.
 */
#include "platform/ShushuCtrl.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

namespace tunorra {
namespace {

using javaClass::kThinkingData;

template <class... Args>
void send(const Args&... args) {
    callJava(kThinkingData, "listernEnvent", args...);
}

} // namespace

void ShushuCtrl::initData(Text localTime, Text channelAndVersion, bool firstGame) {
    callJava(kThinkingData, "initSdk", localTime, channelAndVersion, firstGame);
}

void ShushuCtrl::listernEnvent(Text event, Text property, Text value) { send(event, property, value); }
void ShushuCtrl::listernEnvent(Text event, Text property, int value) { send(event, property, value); }
void ShushuCtrl::listernEnvent(Text event, Text property, double value) { send(event, property, value); }
void ShushuCtrl::listernEnvent(Text event, Text property, bool value) { send(event, property, value); }

void ShushuCtrl::listernEnvent(Text event, Text placement, Text value, int trackA, int trackB) {
    send(event, placement, value, trackA, trackB);
}

void ShushuCtrl::listernEnvent(Text event, Text first, Text second, int third, int fourth, float fifth, float sixth) {
    send(event, first, second, third, fourth, fifth, sixth);
}

// Takes five arguments, as an advertisement's progress does; the fourth, a text here and an int
// there, tells the two apart. It also calls a Java method of its own, so it bypasses send.
void ShushuCtrl::listernEnvent(Text event, Text first, Text second, Text third, double revenue) {
    callJava(kThinkingData, "listernADEnvent", event, first, second, third, revenue);
}

} // namespace tunorra
