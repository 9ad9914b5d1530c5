#pragma once

#include <QtGlobal>

namespace quillory {

class AppContext;
class TableScene;

// Action 31: the panel or the bars the spread's meaning mode uses, emptied and shown.
void ShowCardMeaning(AppContext& context, TableScene& table);

// The meaning of the card in slot 1-81 into the panel or the bars of the spread's mode, as the
// slot is read; nothing is shown or hidden here.
void ShowSlotMeaning(AppContext& context, TableScene& table, int slot);

// The four panel labels stacked from 20 pixels down, the meaning filling the rest of the frame.
void ArrangeMeaningPanel(TableScene& table);

// The panel's frame picture PICT/WAKU; without one the panel keeps its plain look.
void LoadMeaningPanelFrame(AppContext& context, TableScene& table);

// The card on the spread's meaning-card position goes to slot 79 and out of DeckList; the meaning
// card taken before comes back to the deck's end.
void TakeMeaningCard(AppContext& context, TableScene& table);

// The key card: the last card in deck order that was not drawn, into slot 81 and its face into
// the key card box.
void DetermineKeyCard(AppContext& context, TableScene& table);

// Puts the card in the key card slot with its face in the key card box.
void PutKeyCard(AppContext& context, TableScene& table, qint16 card, qint16 orientation);

// Slot 1-81 read the other way round: its orientation flipped, a fixed reading swapped. Done
// twice it is as it was; a preview of the other side does it around its showing.
void TurnSlotRound(AppContext& context, int slot);

// The special box of slot 79-81 under the mouse's buttons and pointer.
void SpecialBoxPressed(AppContext& context, TableScene& table, int slot, bool leftButton);
void SpecialBoxHovered(AppContext& context, TableScene& table, int slot);
void SpecialBoxDoubleClicked(AppContext& context, TableScene& table, int slot);

// Slot 79-81's flag saying its box shows the card's face, and the one letting the box copy the
// slot's picture.
qint16& FaceShownFlag(AppContext& context, int slot);
qint16& BoxCopyFlag(AppContext& context, int slot);

}  // namespace quillory
