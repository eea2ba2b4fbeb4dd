/*
 * Pins encodings, digests, ciphers and password hashes to fixed texts and round trips. The fixed
 * texts catch a change of format that a round trip alone would miss. On bad input the ciphers and
 * unsealing throw CryptoError, while Base64 parsing and password checks return a false result.
 */
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Ciphers.h"
#include "Platform/Crypto/Hashing.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

TEST(CryptoTest, Base64ReadsWhatItWritesAndNothingMalformed) {
    // The bytes FB FF 3F split into the six-bit values 62, 63, 60 and 63, which covers both + and
    // /.
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff?", "+/8/"}}) {
        EXPECT_EQ(ToBase64(plain), text);
        EXPECT_EQ(ParseBase64(text), ToBytes(plain));
    }
    EXPECT_EQ(ParseBase64(" Zm\r\n8= "), ToBytes("fo"));
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z*==", "Zm9v----", "\xff\xff\xff\xff"}) {
        EXPECT_FALSE(ParseBase64(text)) << text;
    }
}

TEST(CryptoTest, DigestAndBlockCipherAgreeWithOtherPrograms) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const AesCbc cipher(Bytes(32, 1), Bytes(16, 2));
    const Bytes encrypted = cipher.Encrypt(ToBytes("gems"));
    EXPECT_EQ(ToHex(encrypted), "73c30ac92243d98c43670d018e86f894");
    EXPECT_EQ(FromBytes(cipher.Decrypt(encrypted)), "gems");
    EXPECT_THROW(cipher.Decrypt(Bytes(15)), CryptoError);
    EXPECT_THROW(cipher.Decrypt({}), CryptoError);
    EXPECT_THROW(AesCbc(Bytes(16), Bytes(16)), CryptoError);
}

TEST(CryptoTest, XxteaMatchesKnownTextsAndChecksTheLengthWord) {
    // One byte is padded to a four-byte word and joined by the length word: eight bytes in all.
    EXPECT_EQ(ToBase64(XxteaEncrypt(ToBytes("a"), "k")), "IZHJPDOaIC4=");
    const Bytes plain = ToBytes("Dragons hoard gems, café!");
    const Bytes encrypted = XxteaEncrypt(plain, "a key longer than sixteen bytes");
    EXPECT_EQ(ToBase64(encrypted), "Esf+bZ+8d5PpdnSxuQMvTNssms8j1Lr5W1o70NVeS9w=");
    // Only the first sixteen bytes of a key count, so this shortened one still decrypts.
    EXPECT_EQ(XxteaDecrypt(encrypted, "a key longer tha"), plain);
    EXPECT_THROW(XxteaDecrypt(encrypted, "another key"), CryptoError);
    // One and nine bytes are not whole words; four are a single word, and the cipher needs two.
    for (const std::size_t size : {1U, 4U, 9U}) EXPECT_THROW(XxteaDecrypt(Bytes(size), "k"), CryptoError);
}

TEST(CryptoTest, SealedDataRefusesAnyChangedOrMissingByte) {
    const Bytes sealed = Seal(ToBytes("hoard"), "secret");
    EXPECT_EQ(FromBytes(Unseal(sealed, "secret")), "hoard");
    EXPECT_NE(Seal(ToBytes("hoard"), "secret"), sealed);
    EXPECT_THROW(Unseal(sealed, "Secret"), CryptoError);
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        Bytes changed = sealed;
        changed[at] ^= 1U;
        EXPECT_THROW(Unseal(changed, "secret"), CryptoError) << at;
        EXPECT_THROW(Unseal(std::span(sealed).first(at), "secret"), CryptoError) << at;
    }
}

TEST(CryptoTest, PasswordHashesAreSalted) {
    const std::string hash = HashPassword("hunter22");
    EXPECT_NE(HashPassword("hunter22"), hash);
    EXPECT_TRUE(VerifyPassword("hunter22", hash));
    EXPECT_FALSE(VerifyPassword("hunter23", hash));
    // Were "$14$" not in the hash, nothing would be replaced and the check would succeed, so this
    // also pins that part of the format.
    EXPECT_FALSE(VerifyPassword("hunter22", ReplaceAll(hash, "$14$", "$99$")));
    EXPECT_FALSE(VerifyPassword("", ""));
}

} // namespace
} // namespace platform
