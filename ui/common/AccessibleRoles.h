#pragma once

namespace deedhold::ui {

// Gives assistive technology the roles of the program's own controls: a picture that acts
// as a button is a button with a press action; the announcer is a notification. Safe to
// call more than once.
void InstallAccessibleRoles();

}  // namespace deedhold::ui
