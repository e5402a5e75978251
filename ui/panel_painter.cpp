// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel_painter.h"

namespace vexlo {

namespace {

// The dice, home columns and count lines are drawn here as fixed-size blocks, either copied from
// the artwork sheets or filled with black. The public painters choose the places, counts and
// colours and leave the drawing to the helpers above them. Nothing is kept between calls: a value
// out of range makes a helper skip its block, so the pixels already there remain.
void dieFace(Canvas& canvas, Point slot, int32_t die) {
    if (isDieFace(die)) {
        canvas.copy(slot.x, slot.y, DIE_SIZE, DIE_SIZE, canvas.art().diceBitmap, DIE_SIZE * die, 0);
    }
}

void blackSlot(Canvas& canvas, Point slot) {
    canvas.black(slot.x, slot.y, DIE_SIZE, DIE_SIZE);
}

// The rows y 194..209 belong to the sixth slot of both columns.
constexpr int32_t SHARED_TOP = humanHomeSlotY(HOME_SLOTS - 1);
// Exclusive end: 35 * 5 + 35 = 210, while the human's sixth slot starts at 369 - 35 * 5 = 194,
// which leaves 16 shared rows.
constexpr int32_t SHARED_BOTTOM = computerHomeSlotY(HOME_SLOTS - 1) + HOME_SLOT_SIZE;

// slotY gives the column its direction, downwards for the computer and upwards for the human. A
// count outside 0..6 draws nothing at all.
void paintHomeColumn(Canvas& canvas, int32_t count, int32_t otherCount, int32_t sprite,
                     int32_t (*slotY)(int32_t)) {
    if (count < 0 || count > HOME_SLOTS) {
        return;
    }
    const Bitmap& balls = canvas.art().ballsBitmap;
    for (int32_t k = 0; k < HOME_SLOTS - 1; ++k) {
        if (k < count) {
            canvas.copy(HOME_COLUMN_X, slotY(k), HOME_SLOT_SIZE, HOME_SLOT_SIZE, balls,
                        spriteX(sprite), 0);
        } else {
            canvas.black(HOME_COLUMN_X, slotY(k), HOME_SLOT_SIZE, HOME_SLOT_SIZE);
        }
    }
    // With counts 1 to 5 neither branch below touches the sixth slot, since painting it could
    // damage a ball of the other column.
    const int32_t top = slotY(HOME_SLOTS - 1);
    if (count == HOME_SLOTS) {
        canvas.copy(HOME_COLUMN_X, top, HOME_SLOT_SIZE, HOME_SLOT_SIZE, balls, spriteX(sprite), 0);
    } else if (count == 0) {
        if (otherCount != HOME_SLOTS) {
            canvas.black(HOME_COLUMN_X, top, HOME_SLOT_SIZE, HOME_SLOT_SIZE);
        } else if (top < SHARED_TOP) {
            // The computer's sixth slot: black above the shared rows only.
            canvas.black(HOME_COLUMN_X, top, HOME_SLOT_SIZE, SHARED_TOP - top);
        } else {
            // The human's sixth slot starts at 194, so the black covers only rows 210 to 228: 194
            // + 35 - 210 = 19 rows.
            canvas.black(HOME_COLUMN_X, SHARED_BOTTOM, HOME_SLOT_SIZE,
                         top + HOME_SLOT_SIZE - SHARED_BOTTOM);
        }
    }
}

void paintDigit(Canvas& canvas, int32_t x, int32_t y, int32_t digit, bool red) {
    if (digit >= 0 && digit <= 9) {
        canvas.copy(x, y, GLYPH_WIDTH, GLYPH_HEIGHT, canvas.art().digitsBitmap,
                    glyphSourceX(glyphOfDigit(digit), red), 0);
    }
}

// Numbers are padded with zeros: 67 pips and 4 jammers give 67/04. With 100 pips the tens value is
// 10, which paintDigit skips, while the units place still gets its 0.
void paintCountLine(Canvas& canvas, int32_t y, int32_t pips, int32_t jammersAhead, bool red) {
    const int32_t x = COUNT_LINE_X;
    paintDigit(canvas, x, y, pips / 10, red);
    paintDigit(canvas, x + GLYPH_WIDTH, y, pips % 10, red);
    canvas.copy(x + 2 * GLYPH_WIDTH, y, GLYPH_WIDTH, GLYPH_HEIGHT, canvas.art().digitsBitmap,
                glyphSourceX(GLYPH_SLASH, red), 0);
    paintDigit(canvas, x + 3 * GLYPH_WIDTH, y, jammersAhead / 10, red);
    paintDigit(canvas, x + 4 * GLYPH_WIDTH, y, jammersAhead % 10, red);
}

} // namespace

void paintHumanDie(Canvas& canvas, int32_t die) {
    // Only the other side's slot is cleared, so a value that is no die face leaves the human's
    // slot showing what it had.
    blackSlot(canvas, COMPUTER_DIE_SLOT);
    dieFace(canvas, HUMAN_DIE_SLOT, die);
}

void paintComputerDie(Canvas& canvas, int32_t die) {
    blackSlot(canvas, HUMAN_DIE_SLOT);
    dieFace(canvas, COMPUTER_DIE_SLOT, die);
}

void paintOpeningDice(Canvas& canvas, int32_t computerDie, int32_t humanDie) {
    dieFace(canvas, COMPUTER_DIE_SLOT, computerDie);
    dieFace(canvas, HUMAN_DIE_SLOT, humanDie);
}

void clearDiceSlots(Canvas& canvas) {
    blackSlot(canvas, COMPUTER_DIE_SLOT);
    blackSlot(canvas, HUMAN_DIE_SLOT);
}

void paintComputerHome(Canvas& canvas, const GameState& state) {
    paintHomeColumn(canvas, state.computerHome, state.humanHome, SPRITE_COMPUTER_HOME,
                    computerHomeSlotY);
}

void paintHumanHome(Canvas& canvas, const GameState& state) {
    paintHomeColumn(canvas, state.humanHome, state.computerHome, SPRITE_HUMAN_HOME, humanHomeSlotY);
}

void paintRaceCounts(Canvas& canvas, const GameState& state) {
    paintCountLine(canvas, COMPUTER_COUNT_LINE_Y, state.computerPips, state.computerJammersAhead,
                   false);
    paintCountLine(canvas, HUMAN_COUNT_LINE_Y, state.humanPips, state.humanJammersAhead, true);
}

} // namespace vexlo
