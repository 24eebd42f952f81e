#include "app/rules/NoticeText.h"

namespace ms::PublicMethod {

// Bytes will do: neither '%' nor 's' occurs inside a longer UTF-8 character.
std::string replaceWords(std::string_view format, const NoticeParams& params) {
    std::string text;
    int nextParam = 1;
    bool afterPercent = false;
    for (const char byte : format) {
        if (afterPercent && byte == 's') {
            const auto param = params.find("param" + std::to_string(nextParam));
            // Without a parameter the 's' is lost and its '%' waits for the next character.
            if (param == params.end()) continue;
            text += param->second;
            ++nextParam;
            afterPercent = false;
        } else if (afterPercent) {
            text += {'%', byte};
            afterPercent = false;
        } else if (byte == '%') {
            afterPercent = true;
        } else {
            text += byte;
        }
    }
    return text;
}

}  // namespace ms::PublicMethod
