package uvo.publics.tools;

import static tunorra.test.Probe.arrived;

/** Attribution of revenue. */
public final class AppFlyerCtrl {
    public static void logEvent(String event, double revenue) { arrived(event, revenue); }
}
