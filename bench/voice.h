#pragma once

#include <string>

namespace bench {

/// Prints the voice matcher's figures: one recognition pass against 34 stored words on the worker, the main loop's
/// worst frame while a pass runs, and a table of how ten words trained in one voice are recognised when spoken in
/// three others. The words are spoken by espeak-ng into `folder` and heard through the microphone's file device.
void ReportVoiceMatching(const std::string& folder);

}  // namespace bench
