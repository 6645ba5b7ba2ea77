#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cstdint>

namespace tavelin {

// Colours are written &H00BBGGRR.
constexpr std::uint32_t kLightGrey = 0x00C0C0C0;
constexpr std::uint32_t kGrey = 0x00808080;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kCyan = 0x00FFFF00;
constexpr std::uint32_t kYellow = 0x0000FFFF;
// The system's button face colour (&H8000000F&): whatever the platform's palette gives.
constexpr std::uint32_t kFaceColour = 0x8000000F;

inline QColor colourFromBgr(std::uint32_t bgr) {
    if (bgr == kFaceColour)
        return QGuiApplication::palette().color(QPalette::Window);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace tavelin
