import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Arguments: the app's jar, the game's library, the tests' library. As on a phone, the app's classes get a loader
 * of their own, which a native thread does not find by itself.
 */
public final class Launcher {
    public static void main(String[] arguments) throws Exception {
        ClassLoader loader = new URLClassLoader(new URL[] {new File(arguments[0]).toURI().toURL()});
        Thread.currentThread().setContextClassLoader(loader);
        var run = loader.loadClass("tunorra.test.Probe").getMethod("run", String.class, String.class);
        System.exit((int) run.invoke(null, arguments[1], arguments[2]));
    }
}
