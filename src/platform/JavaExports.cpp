/*
 * Gives the Java side its C entry points. Each one turns its jstring arguments, if it has some,
 * into C++ strings and passes them to the function of the same name in fromJava, which moves the
 * work to the engine's thread.
 */
#include <jni.h>

#include "engine/services/JniText.h"
#include "platform/JavaCallbacks.h"

// The native methods of the Java side, which finds them by these names.

using tunorra::fromJavaString;
namespace fromJava = tunorra::fromJava;

// The name goes into both the exported symbol and the call, so the Java method and the fromJava
// function must be spelt alike, odd spellings included. Fits only static methods without
// parameters.
#define AD_CALLBACK(method)                                                                                            \
    JNIEXPORT void JNICALL Java_uvo_publics_tools_AppLovinLayers_##method(JNIEnv*, jclass) { fromJava::method(); }

extern "C" {

JNIEXPORT void JNICALL Java_uvo_publics_tools_EquipmentData_onGetNetCode(JNIEnv* env, jclass, jstring netCode) {
    // The text has to be converted within this call: a jstring is a local reference that ends when
    // the native method returns, and env belongs to the calling thread.
    fromJava::onGetNetCode(fromJavaString(env, netCode));
}

AD_CALLBACK(onBannerShow)
AD_CALLBACK(onBannerHide)
AD_CALLBACK(onInterstitialSuccess)
AD_CALLBACK(onInterstitialFild)
AD_CALLBACK(onInterstitialShowSuccess)
AD_CALLBACK(onInterstitialShowFild)
AD_CALLBACK(onInterstitialClosed)
AD_CALLBACK(onInterstitialClickClosed)
AD_CALLBACK(onRewardedAdLoadedFinish)
AD_CALLBACK(onRewardedAdViewed)
AD_CALLBACK(onRewardedAdCanceled)

JNIEXPORT void JNICALL Java_uvo_publics_tools_AppLovinLayers_onimpressionDataFinish(JNIEnv* env, jclass, jstring first,
                                                                                    jstring second, jstring third,
                                                                                    jstring countryCode,
                                                                                    jdouble revenue) {
    fromJava::onimpressionDataFinish(fromJavaString(env, first), fromJavaString(env, second),
                                     fromJavaString(env, third), fromJavaString(env, countryCode), revenue);
}

} // extern "C"
