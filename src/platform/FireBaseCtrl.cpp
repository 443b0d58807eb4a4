/*
 * Hands analytics events to the Java side; the argument list picks the overload.
 */
#include "platform/FireBaseCtrl.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

namespace tunorra {

using javaClass::kFireBase;

void FireBaseCtrl::listernEnvent(Text event) { callJava(kFireBase, "listernEnvent", event); }

void FireBaseCtrl::listernEnvent(Text category, Text action, Text label) {
    callJava(kFireBase, "listernEnvent", category, action, label);
}

// Revenue goes to a Java method of its own, listernADEnvent, not to the one the other overloads
// share.
void FireBaseCtrl::listernEnvent(Text event, Text first, Text second, Text third, double revenue) {
    callJava(kFireBase, "listernADEnvent", event, first, second, third, revenue);
}

} // namespace tunorra
