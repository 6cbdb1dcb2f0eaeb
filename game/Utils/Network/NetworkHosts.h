// The addresses of our two web services, fixed at build time. Plain http is refused for any host
// but a loopback one (the tests' stand-ins), so these must stay https.
#pragma once

namespace game {

// The ship-sharing service.
inline constexpr const char* VORNAK_HOST = "https://ships.brellik.invalid";
// The account service.
inline constexpr const char* AUTH_HOST = "https://account.brellik.invalid";

}  // namespace game
