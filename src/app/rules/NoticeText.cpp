#include "app/rules/NoticeText.h"

#include <utility>

namespace ms::PublicMethod {

// Bytes will do: neither '%' nor 's' occurs inside a longer UTF-8 character.
std::string replaceWords(std::string_view format, const NoticeParams& params) {
    std::string text;
    int nextParam = 1;
    bool afterPercent = false;
    // A "%s" without a parameter is lost, and its '%' goes before whatever character follows.
    bool dangling = false;
    for (const char byte : format) {
        if (std::exchange(dangling, false)) {
            text += {'%', byte};
        } else if (std::exchange(afterPercent, false)) {
            const auto param = byte == 's' ? params.find("param" + std::to_string(nextParam)) : params.end();
            if (param != params.end()) {
                text += param->second;
                ++nextParam;
            } else if (byte == 's') {
                dangling = true;
            } else {
                text += {'%', byte};
            }
        } else if (byte == '%') {
            afterPercent = true;
        } else {
            text += byte;
        }
    }
    return text;
}

}  // namespace ms::PublicMethod
