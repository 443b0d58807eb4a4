package uvo.publics.tools;

import static tunorra.test.Probe.arrived;

/** Analytics events with properties. */
public final class ThinkingAnalyticsSDKCtrl {
    public static void initSdk(String time, String channel, boolean firstGame) { arrived(time, channel, firstGame); }
    public static void listernEnvent(String event, String key, String value) { arrived(event, key, value); }
    public static void listernEnvent(String event, String key, int value) { arrived(event, key, value); }
    public static void listernEnvent(String event, String key, double value) { arrived(event, key, value); }
    public static void listernEnvent(String event, String key, boolean value) { arrived(event, key, value); }
    public static void listernEnvent(String event, String key, String value, int a, int b) {
        arrived(event, key, value, a, b);
    }
    public static void listernEnvent(String event, String key, String value, int a, int b, float c, float d) {
        arrived(event, key, value, a, b, c, d);
    }
    public static void listernADEnvent(String event, String a, String b, String c, double revenue) {
        arrived(event, a, b, c, revenue);
    }
}
