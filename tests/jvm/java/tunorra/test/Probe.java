package tunorra.test;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.FutureTask;
import uvo.publics.tools.AppLovinLayers;
import uvo.publics.tools.EquipmentData;

/** The hands and eyes of JvmTest.cpp on the Java side. */
public final class Probe {
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<String>> watched = new ArrayList<>();

    private static native int runTests();

    public static int run(String gameLibrary, String testLibrary) {
        System.load(gameLibrary);
        System.load(testLibrary);
        return runTests();
    }

    /** Notes the calling method as "Class.method(signature) [arguments]", with T for a text in the signature. */
    public static void arrived(Object... arguments) {
        var walker = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE);
        var caller = walker.walk(frames -> frames.skip(1).findFirst()).orElseThrow();
        calls.add(caller.getDeclaringClass().getSimpleName() + "." + caller.getMethodName()
                + caller.getDescriptor().replace("Ljava/lang/String;", "T") + " " + Arrays.toString(arguments));
    }

    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public static void sendAdCallback(String name) throws Exception {
        onAnotherThread(() -> AppLovinLayers.class.getMethod(name).invoke(null));
    }

    /** The code "null" is sent as null. */
    public static void sendNetCode(String code) throws Exception {
        onAnotherThread(() -> {
            EquipmentData.onGetNetCode(code.equals("null") ? null : code);
            return null;
        });
    }

    public static void sendImpression(double revenue) throws Exception {
        onAnotherThread(() -> {
            AppLovinLayers.onimpressionDataFinish("network", null, "\uD83C\uDFB9", "US", revenue);
            return null;
        });
    }

    private static void onAnotherThread(Callable<Object> work) throws Exception {
        var task = new FutureTask<>(work);
        new Thread(task).start();
        task.get();
    }

    /** The UTF-16 units in hexadecimal, separated by blanks. */
    public static String unitsOf(String text) {
        return String.join(" ", text.chars().mapToObj(unit -> HexFormat.of().toHexDigits((char) unit)).toList());
    }

    public static String textOf(String units) {
        var text = new StringBuilder();
        for (String unit : units.split(" ")) text.append((char) HexFormat.fromHexDigits(unit));
        return text.toString();
    }

    public static String fail(String reason) {
        watch(reason);
        throw new IllegalStateException(reason);
    }

    /** Watches the argument and the result. */
    public static String watch(String argument) {
        String result = argument + "!";
        watched.add(new WeakReference<>(argument));
        watched.add(new WeakReference<>(result));
        return result;
    }

    public static long countStillHeld() {
        System.gc();
        return watched.stream().filter(text -> text.get() != null).count();
    }
}
