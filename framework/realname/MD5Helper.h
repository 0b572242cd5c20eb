#pragma once
// MD5 (RFC 1321) of a text's UTF-8 bytes, as 32 lowercase hexadecimal digits. Used only as a
// device digest for the real-name service, never for security.
#include <string>
#include <string_view>

class MD5Helper {
public:
    static std::string Md5Sum(std::string_view strToEncrypt);
};
