package uvo.publics.tools;

/** The answers of the advertisement network. */
public final class AppLovinLayers {
    public static native void onBannerShow();
    public static native void onBannerHide();
    public static native void onInterstitialSuccess();
    public static native void onInterstitialFild();
    public static native void onInterstitialShowSuccess();
    public static native void onInterstitialShowFild();
    public static native void onInterstitialClosed();
    public static native void onInterstitialClickClosed();
    public static native void onRewardedAdLoadedFinish();
    public static native void onRewardedAdViewed();
    public static native void onRewardedAdCanceled();
    public static native void onimpressionDataFinish(String a, String b, String c, String country, double revenue);
}
