package uvo.publics.tools;

import static tunorra.test.Probe.arrived;

/** Analytics events. */
public final class FireBaseCtrl {
    public static void listernEnvent(String event) { arrived(event); }
    public static void listernEnvent(String category, String action, String label) {
        arrived(category, action, label);
    }
    public static void listernADEnvent(String event, String a, String b, String c, double revenue) {
        arrived(event, a, b, c, revenue);
    }
}
