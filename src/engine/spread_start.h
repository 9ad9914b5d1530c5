#pragma once

#include <QCoro/QCoroTask>

namespace quillory {

class AppContext;
class TableScene;

inline constexpr int kSpreadsPerPage = 50;

// Starts spread 50·ListPage + slot (slot 1-50): ends whatever ran, clears the table and the spread,
// reads the spread file, resets the deck and shows what the spread shows at its start; the start
// button then reads "スタート". A start begun while another is still preparing only stops both.
QCoro::Task<> StartSpread(AppContext& context, TableScene& table, int slot);

// Resets the deck, reads spread file n and places the special boxes and the meaning panel.
void LoadSpread(AppContext& context, TableScene& table, int n);

// Empties the spread model (kind, design size, key card box and exclusions wait for the next read).
void ClearSpreadDef(AppContext& context);

// Clears every wait and selection flag of the card operations and the proceed signal.
void ResetInteraction(AppContext& context);

// KeyCardPlanned = 1 when the program holds action 33.
void ScanProgramForKeyCard(AppContext& context);

}  // namespace quillory
