#pragma once
// An application with an empty profile and the built-in default card (call sign "N0CALL", the
// default address), for the renderer's tests.

#include <gtest/gtest.h>

#include <string>

#include "base/memory_profile.h"
#include "base/message_sink.h"
#include "model/card_template.h"
#include "support/numbered.h"
#include "support/recording_surface.h"
#include "support/state_parts.h"

namespace carteo {

using testing::StateParts;

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : app(profile) {
    app.settings.ReadSettings();
    SetBuiltInCard(card, app.settings);
  }

  // Appends `n` QSOs with calls "Q1", "Q2", ... and a power of "100".
  void AddQsos(int n, const char* power = "100") {
    for (int i = 1; i <= n; ++i) {
      const std::string call = testing::Numbered("Q", i);
      ASSERT_TRUE(app.qsos.Append({call, "5-Mar-02", "12:34", "14.025 CW", power, "599"}));
    }
  }

  MemoryProfile profile;
  StateParts app;
  RecordingMessages messages;
  CardTemplate card;
};

}  // namespace carteo
