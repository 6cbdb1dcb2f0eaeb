/*
 * Fills the store ids and tokens from build macros.
 */
#include "game/Utils/taptap/Account.h"

#ifndef SUB_TAPTAP_CLIENT_ID
// Only the first macro is tested, so a build that defines SUB_TAPTAP_CLIENT_ID must define the
// other three as well.
#define SUB_TAPTAP_CLIENT_ID ""
#define SUB_TAPTAP_CLIENT_TOKEN ""
#define SUB_TAP_OVERSEA_CLIENT_ID ""
#define SUB_TAP_OVERSEA_CLIENT_TOKEN ""
#endif

namespace game {

std::string Account::taptapClientId = SUB_TAPTAP_CLIENT_ID;
std::string Account::taptapClientToken = SUB_TAPTAP_CLIENT_TOKEN;
std::string Account::tapOverSeaClientId = SUB_TAP_OVERSEA_CLIENT_ID;
std::string Account::tapOverClientToken = SUB_TAP_OVERSEA_CLIENT_TOKEN;

}  // namespace game
