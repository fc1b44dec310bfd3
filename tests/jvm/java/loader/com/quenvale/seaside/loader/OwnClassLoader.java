// OwnClassLoader: runs a main class through a class loader of its own, as an Android app's
// classes are loaded. The system class loader does not see them, so neither does FindClass on a
// thread that native code attached (it searches the system loader there).
// Usage: OwnClassLoader CLASSPATH MAIN_CLASS ARGS...
package com.quenvale.seaside.loader;

import java.io.File;
import java.lang.reflect.InvocationTargetException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;
import java.util.Arrays;

public final class OwnClassLoader {
    private OwnClassLoader() {}

    public static void main(String[] args) throws Throwable {
        String[] parts = args[0].split(File.pathSeparator);
        URL[] urls = new URL[parts.length];
        for (int i = 0; i < parts.length; ++i) urls[i] = Path.of(parts[i]).toUri().toURL();
        ClassLoader loader = new URLClassLoader(urls, ClassLoader.getPlatformClassLoader());
        Thread.currentThread().setContextClassLoader(loader);
        Class<?> main = Class.forName(args[1], true, loader);
        try {
            main.getMethod("main", String[].class).invoke(null, (Object) Arrays.copyOfRange(args, 2, args.length));
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }
}
