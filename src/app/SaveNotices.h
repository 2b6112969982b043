// Tells the player what the start had to do about a damaged save or preferences file, and when progress could
// not be written. The facts are the save store's and the preferences'; the words are the game's.
#pragma once

namespace SaveNotices {

// Opens the message about what the start found damaged, if it found anything.
void TellDamage();
// Once for each spell of failed writes, and only while no other message is up.
void TellWriteFailure();

}  // namespace SaveNotices
