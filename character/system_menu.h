#pragma once
// The system menu a right click on her opens, with its own items: help, the manual, the
// author's home page and mail, the version; and the two ways out to the user's programs.

#include <string>
#include <string_view>

namespace tocotte {

class Program;

void InstallSystemMenu(Program& program);

// Opens a web address in the browser and fetches its text into the learning notebook.
void OpenUrl(Program& program, const std::string& address);
// Opens a new mail to the address in the user's mail program.
void OpenMail(Program& program, const std::string& address);
// "mailto:" and the address, every character beyond a plain address percent-encoded.
std::string MailtoAddress(std::string_view address);
// The author's home page and mail address (Author.tcx).
void ReadAuthorFile(Program& program);

}  // namespace tocotte
