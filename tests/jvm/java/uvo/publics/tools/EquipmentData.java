package uvo.publics.tools;

import static tunorra.test.Probe.arrived;

/** The device and the advertisements. */
public final class EquipmentData {
    public static native void onGetNetCode(String netCode);

    public static boolean getNetWorkIdel() { arrived(); return true; }
    public static long getTotalMemory() { arrived(); return 4096; }
    public static String getVersionName() { arrived(); return "2.5"; }
    public static String getPhoneSim() { arrived(); return null; }
    public static String getLocalCode() { arrived(); return "BR"; }
    public static void getNetCode() { arrived(); }
    public static void doRate() { arrived(); }
    public static void doShake(int amount) { arrived(amount); }
    public static void setIsOnGamePlay(boolean on) { arrived(on); }
    public static void setGameIsPlay(boolean on) { arrived(on); }
    public static void setIsFirstLoad(boolean on) { arrived(on); }
    public static void showAppAd() { arrived(); }
    public static void debugLog(String tag, String text) { arrived(tag, text); }
    public static void debugLog(String tag, double number) { arrived(tag, number); }
    public static void initAdvertising(boolean testMode) { arrived(testMode); }
    public static void openAdDebug() { arrived(); }
    public static void requestRewardedAds() { arrived(); }
    public static boolean getRewardedAdsLoaded() { arrived(); return true; }
    public static void showRewardedAds(String text) { arrived(text); }
    public static void requestFullAds() { arrived(); }
    public static boolean getFullAdsLoaded() { arrived(); return false; }
    public static void showFullAds() { arrived(); }
    public static void setBannerVisible(boolean on) { arrived(on); }
}
