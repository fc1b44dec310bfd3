// AndroidProjectCheck: what can be checked of android/ without the Android SDK. Every XML file is
// well-formed; the manifest's activity is the bridge's class (its path from base/globals.cpp),
// landscape and full screen; the activity's source sits at that class path, extends SDL's activity
// and has every static method of the bridge's test activity with the same return type; the app
// module asks for minSdk 21 and the three ABIs.
// Usage: java AndroidProjectCheck.java ANDROID_DIR GLOBALS_CPP TEST_ACTIVITY_JAVA
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.Element;

public final class AndroidProjectCheck {
    private static final String ANDROID_NS = "http://schemas.android.com/apk/res/android";
    private static int failures = 0;

    public static void main(String[] args) throws Exception {
        Path android = Path.of(args[0]);
        String globals = Files.readString(Path.of(args[1]));
        String testActivity = Files.readString(Path.of(args[2]));

        Matcher name = Pattern.compile("AppActivityClassName\\s*=\\s*\"([^\"]+)\"").matcher(globals);
        check(name.find(), "the bridge's class path is in " + args[1]);
        String classPath = name.group(1);                 // com/quenvale/seaside/AppActivity
        String className = classPath.replace('/', '.');

        List<Path> xml;
        try (Stream<Path> files = Files.walk(android)) {
            xml = files.filter(p -> p.toString().endsWith(".xml") && !p.toString().contains("/build/")).sorted().toList();
        }
        check(!xml.isEmpty(), "android/ has XML files");
        for (Path p : xml) check(parse(p) != null, "well-formed XML: " + android.relativize(p));

        Document manifest = parse(android.resolve("app/src/main/AndroidManifest.xml"));
        Element activity = manifest == null ? null : (Element) manifest.getElementsByTagName("activity").item(0);
        check(activity != null, "the manifest has an activity");
        if (activity != null) {
            String declared = activity.getAttributeNS(ANDROID_NS, "name");
            check(declared.equals(className), "the manifest's activity " + declared + " is the bridge's " + className);
            check(activity.getAttributeNS(ANDROID_NS, "screenOrientation").contains("andscape"), "landscape");
            String theme = activity.getAttributeNS(ANDROID_NS, "theme").replace("@style/", "");
            check(fullScreenTheme(android.resolve("app/src/main/res/values"), theme), "full screen (theme " + theme + ")");
        }

        Path source = android.resolve("app/src/main/java/" + classPath + ".java");
        check(Files.exists(source), "the activity's source is at " + android.relativize(source));
        String activitySource = Files.exists(source) ? Files.readString(source) : "";
        String pkg = className.substring(0, className.lastIndexOf('.'));
        String simple = className.substring(className.lastIndexOf('.') + 1);
        check(activitySource.contains("package " + pkg + ";"), "it is in package " + pkg);
        check(Pattern.compile("class\\s+" + simple + "\\s+extends\\s+SDLActivity").matcher(activitySource).find(),
              simple + " extends SDL's activity");
        Map<String, String> bridge = staticMethods(testActivity);
        Map<String, String> app = staticMethods(activitySource);
        check(!bridge.isEmpty(), "the bridge's test activity declares its static methods");
        for (Map.Entry<String, String> m : bridge.entrySet())
            check(m.getValue().equals(app.get(m.getKey())),
                  "static " + m.getValue() + " " + m.getKey() + "() is in the app's activity");

        String gradle = Files.readString(android.resolve("app/build.gradle"));
        for (String file : new String[] {"settings.gradle", "build.gradle"})
            check(Files.exists(android.resolve(file)), file + " is there");
        check(Pattern.compile("minSdk\\s+21\\b").matcher(gradle).find(), "minSdk 21");
        for (String abi : new String[] {"arm64-v8a", "armeabi-v7a", "x86_64"})
            check(gradle.contains("'" + abi + "'"), "the native build covers " + abi);
        check(gradle.contains("../../CMakeLists.txt"), "the native build is the project's own CMake files");
        // Every download is pinned: an address followed by the SHA-256 its archive must have.
        Matcher address = Pattern.compile("'(https?://[^']+)'").matcher(gradle);
        while (address.find())
            check(Pattern.compile("\\G\\s*,\\s*'[0-9a-f]{64}'").matcher(gradle).region(address.end(), gradle.length()).lookingAt(),
                  address.group(1) + " has its SHA-256");
        check(gradle.contains("MessageDigest.getInstance('SHA-256')"), "the fetch checks each archive's SHA-256");

        System.out.println(failures == 0 ? "PASS android project" : failures + " check(s) failed in android/");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static Document parse(Path file) {
        try {
            DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
            factory.setNamespaceAware(true);
            factory.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
            var builder = factory.newDocumentBuilder();
            builder.setErrorHandler(null);
            return builder.parse(file.toFile());
        } catch (Exception e) {
            System.out.println("      " + file + ": " + e.getMessage());
            return null;
        }
    }

    // The style named `theme` in a values file sets windowFullscreen, or has a Fullscreen parent.
    private static boolean fullScreenTheme(Path values, String theme) throws Exception {
        List<Path> files = new ArrayList<>();
        try (Stream<Path> s = Files.list(values)) { s.filter(p -> p.toString().endsWith(".xml")).forEach(files::add); }
        for (Path p : files) {
            Document d = parse(p);
            if (d == null) continue;
            var styles = d.getElementsByTagName("style");
            for (int i = 0; i < styles.getLength(); ++i) {
                Element style = (Element) styles.item(i);
                if (!style.getAttribute("name").equals(theme)) continue;
                if (style.getAttribute("parent").contains("Fullscreen")) return true;
                var items = style.getElementsByTagName("item");
                for (int k = 0; k < items.getLength(); ++k) {
                    Element item = (Element) items.item(k);
                    if (item.getAttribute("name").equals("android:windowFullscreen") && item.getTextContent().trim().equals("true"))
                        return true;
                }
            }
        }
        return false;
    }

    // Public static methods of a Java source: name -> return type.
    private static Map<String, String> staticMethods(String source) {
        Map<String, String> methods = new TreeMap<>();
        Matcher m = Pattern.compile("public\\s+static\\s+(?:native\\s+)?(\\w+)\\s+(\\w+)\\s*\\(").matcher(source);
        while (m.find()) methods.put(m.group(2), m.group(1));
        return methods;
    }

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok    " : "FAIL  ") + what);
        if (!ok) ++failures;
    }
}
