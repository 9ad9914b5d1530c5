#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "datafiles/action_codes.h"

namespace quillory {

inline constexpr int kActionCodeCount = Code(ActionCode::LastSound) + 1;

// The display name of action code 0-59 ("10. シャッフル（自動）", " 0. 画面クリア"); empty for any other code.
QString ActionName(int code);

// The code whose display name is given, either whole or without its leading number, full stop and
// blank ("シャッフル（自動）"). Codes 16 and 17 share their short name; it gives 16.
std::optional<int> ActionCodeFromName(QStringView name);

}  // namespace quillory
