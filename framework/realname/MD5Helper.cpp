/*
 * Hashes the text with OpenSSL's one-shot digest call and spells the result in hexadecimal.
 */
#include "framework/realname/MD5Helper.h"

#include <openssl/evp.h>

#include "engine/base/Log.h"

std::string MD5Helper::Md5Sum(std::string_view strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        // Only a crypto library without MD5 (a FIPS-only build) gets here.
        engine::Log::Error("MD5Helper: the crypto library refused MD5; the digest is empty");
        // An empty string marks failure, since a real digest is never empty.
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3f becomes '3' then 'f'.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}
