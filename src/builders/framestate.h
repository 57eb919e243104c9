#pragma once

#include <QString>

#include <array>

// The most frame cells a drawn layout has: three rows of three columns.
constexpr int MaxFrameCount = 9;

// The frame maker's program-wide values. "Frame Properties" fills the
// frame tags one cell at a time; "Frame Maker" reads the first FrameCount
// of them.
struct FrameState {
    // How many frame cells "Frame Properties" is to describe, 2 to 9.
    int FrameCount = 0;
    // Entry n is the finished FRAME tag of cell n, counted from 1 left to
    // right, then top to bottom; entry 0 is not used. Entries above
    // FrameCount may still hold tags of an earlier layout.
    std::array<QString, MaxFrameCount + 1> FrameTags;
    // 1 when "Frame Properties" closed before every cell was described.
    int FramePropsCancelled = 0;
};
