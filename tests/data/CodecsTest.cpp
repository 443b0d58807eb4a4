/*
 * Checks the byte-level helpers: Base64 in both directions, the byte shift used for beatmaps, and
 * MD5 over memory and over files. Published test vectors fix the expected results, and further
 * cases cover damaged text, zero bytes and files that are absent.
 */
#include "data/Codecs.h"
#include "data/FileDigest.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using Codecs = Harness;
using Case = std::pair<std::string, std::string>;

TEST_F(Codecs, Base64PassesTheVectorsOfRfc4648) {
    // The last vector yields both + and / and ends in a zero byte, so its length is given
    // explicitly.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"},
                          {std::string("\xfb\xff\xbf\0", 4), "+/+/AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(vandSaveData(bytes), text);
        EXPECT_EQ(vandParseData(text), bytes);
    }
}

TEST_F(Codecs, DamagedBase64DecodesAsFarAsItIsSound) {
    // Decoding stops at the first character outside the alphabet, padding included, and keeps the
    // bytes completed by then. Absent padding does no harm, but a single leftover character holds
    // just six bits and produces no byte.
    const Case cases[] = {
        {"Zg==Zm9v", "f"}, {"Zm9vYmE", "fooba"}, {"Zm9vY", "foo"}, {"Zm9vYg Fy", "foob"}, {"-Zg", ""}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(vandParseData(text), bytes) << text;
}

TEST_F(Codecs, TheBeatmapShiftWrapsAndKeepsZeroBytes) {
    // Each byte is raised by 0x35 modulo 256: 0x46 becomes 0x7b, an opening brace, and 0xcb wraps
    // round to 0. The explicit lengths keep the zero bytes from ending the strings.
    EXPECT_EQ(vandParseFlie(std::string("\x46\0\xcb\xed", 4)), std::string("{5\0\"", 4));
}

TEST_F(Codecs, Md5PassesTheVectorsOfRfc1321WholeAndByteByByte) {
    // Lengths 62 and 80 matter here: the first leaves too little room for the padding in one block
    // of 64 bytes, the second spans two blocks by itself.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {repeated("1234567890", 8), "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : cases) {
        EXPECT_EQ(NewMD5().update(message).toString(), digest);
        NewMD5 md5;
        // Feeding single bytes shows that the digest does not depend on how the message is split
        // between updates.
        for (const char& byte : message) md5.update({&byte, 1});
        EXPECT_EQ(md5.toString(), digest);
    }
}

TEST_F(Codecs, AFileHasItsDigestInEitherCaseAndAMissingOneHasNone) {
    const std::string path = scratch / "million";
    EXPECT_EQ(FileDigest(path), "");
    // A missing file has an empty digest, so a plain comparison with an empty expectation would
    // wrongly match.
    EXPECT_FALSE(hasDigest(path, ""));
    EXPECT_EQ(FileDigest(scratch.string()), "");

    writeFile(path, std::string(1'000'000, 'a'));
    EXPECT_EQ(FileDigest(path), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_TRUE(hasDigest(path, "7707D6AE4E027C70EEA2A935C2296F21"));
    EXPECT_FALSE(hasDigest(path, "7707d6ae"));
}

} // namespace
} // namespace tunorra::test
