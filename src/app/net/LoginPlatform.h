#pragma once

namespace ms {

/// The channel that an account belongs to.
enum class LoginPlatform : int {
    Test = 0,
    PP = 1,
    qq = 2,
    weixin = 3,
    jinshan = 4,
    baidu = 5,
    vorn = 6,
    iosvorn = 7,
    ucvorn = 8,
    hmvorn = 9,
    kyvorn = 10,
    qhvorn = 11,
    baiduvorn = 12,
    xiaomivorn = 13,
};

constexpr bool isKnown(LoginPlatform platform) {
    return platform >= LoginPlatform::Test && platform <= LoginPlatform::xiaomivorn;
}

}  // namespace ms
