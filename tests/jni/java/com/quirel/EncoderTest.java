package com.quirel;

import com.quirel.record.util.LameUtil;

/** The shipped library loads, and encodes as the Java recorder would use it. */
public final class EncoderTest {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        short[] second = new short[44100];
        for (int index = 0; index < second.length; ++index) second[index] = (short) (9000 * Math.sin(index / 16.0));
        byte[] mp3 = new byte[second.length * 5 / 4 + 7200];

        LameUtil.close();
        check(LameUtil.encode(second, second, 10, mp3) < 0 && LameUtil.flush(mp3) < 0, "no encoder is open");

        LameUtil.init(8000, 1, 8000, 8, 9);
        LameUtil.init(44100, 2, 44100, 64, 5);
        check(LameUtil.encode(second, second, 0, mp3) == 0, "no samples give no bytes");
        check(LameUtil.encode(second, new short[1], 100, mp3) < 0, "a short channel is refused");
        int size = LameUtil.encode(second, second, second.length, mp3);
        check(mp3[0] == (byte) 0xFF && mp3[1] == (byte) 0xFB, "the bytes start with an MP3 frame");
        int rest = LameUtil.flush(mp3);
        check(rest > 0 && Math.abs(size + rest - 8000) < 800, "a second takes 64 kbit");

        LameUtil.init(44100, 2, 44100, 64, 5);
        check(LameUtil.encode(second, second, second.length, new byte[10]) < 0, "too little room is an error");
        LameUtil.close();
    }

    private static void check(boolean holds, String claim) {
        if (!holds) throw new AssertionError(claim);
    }
}
