package com.quirel;

import java.util.ArrayList;
import java.util.List;

/** What has crossed between Java and the library, one line for each call. */
public final class Calls {
    private static final List<String> lines = new ArrayList<>();

    public static void note(String line) { lines.add(line); }

    static void expect(String... expected) {
        if (!lines.equals(List.of(expected))) throw new AssertionError("expected " + List.of(expected) + "\nbut got " + lines);
        lines.clear();
    }
}
