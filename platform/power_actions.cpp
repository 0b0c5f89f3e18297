/*
 * Maps each answer to a string literal, which the caller must not free.
 */
#include "platform/power_actions.h"

namespace ampelle {

const char *answerWord(PowerActions::Answer answer)
{
    switch (answer) {
    case PowerActions::Answer::Yes:
        return "yes";
    case PowerActions::Answer::Challenge:
        return "challenge";
    case PowerActions::Answer::No:
        return "no";
    case PowerActions::Answer::NotAvailable:
        return "na";
    // Shares the return below the switch with values outside the enum.
    case PowerActions::Answer::Unknown:
        break;
    }
    return "unknown";
}

} // namespace ampelle
