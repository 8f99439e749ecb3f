/*
 * Builds a mailto address with a subject and a body and has the platform open it. Texts are
 * escaped byte by byte, so that blanks, line breaks and '&' cannot break up the address.
 */
#include "platform/device/device.h"
#include "platform/storage/crypto.h"
#include "platform/strings.h"
#include "services/wex_helper.h"
#include "settings.h"

namespace wex {

void WexHelper::SendEmail(const std::optional<std::string>& body) {
  const platform::Device& device = platform::CurrentDevice();
  const std::string form =
      "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
      device.model + "\n\nOS: " + device.operatingSystem + "\n\n________";
  // A given body goes in as it stands, since escaping it twice would turn "%20" into "%2520".
  platform::OpenAddress(std::string("mailto:") + settings::kFeedbackMailbox +
                        "?subject=" + MyEscapeURL("FEEDBACK/SUGGESTION") +
                        "&body=" + body.value_or(MyEscapeURL(form)));
}

std::string WexHelper::MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const std::string_view character(&c, 1);
    // Lowercase serves only the lookup; capitals pass and keep their case.
    const bool safe = platform::Contains("abcdefghijklmnopqrstuvwxyz0123456789-_.*",
                                         platform::ToLower(character));
    escaped += safe ? std::string(character) : "%" + platform::ToHex(character);
  }
  return escaped;
}

}  // namespace wex
