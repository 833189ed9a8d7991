"""The first-use screen on the real program: the installation by keyboard, its input errors, the
default password, and Exit."""

import os
import time

import harness
from front_door_steps import (ADMIN_PASSWORD_FIELD, AUTHORIZE_BUTTON, EXIT_BUTTON_FIRST_USE, GO_BUTTON, PASSWORD_FIELD,
                              USER_RECORD_SIZE, Alerts, dark_pixels, dismiss, install, reach_screen,
                              row_name, user_slot)


class FirstUseTest(harness.SessionTest):

    def data_files(self):
        """Which of the three data files exist."""
        names = os.listdir(os.path.join(self.session.data_folder, "ResourceFiles"))
        return [name for name in ("ScoreFile", "TimeLine", "UsersFile") if name in names]

    def test_return_through_the_fields_creates_the_files_and_shows_the_administrator(self):
        session = self.session
        session.start()
        reach_screen(session, 2)
        time.sleep(0.3)
        session.screenshot(os.path.join(harness.screenshot_folder(), "first_use.png"))
        install(session, "Maria Lopez", "secret1")

        self.assertEqual(os.path.getsize(session.resource_file("UsersFile")), 20 * USER_RECORD_SIZE)
        self.assertEqual(os.path.getsize(session.resource_file("TimeLine")), 290688000)
        self.assertEqual(os.path.getsize(session.resource_file("ScoreFile")), 544)
        self.assertEqual(user_slot(session, 0), ("Maria Lopez", 1, 3))
        # The password is not stored in plain text.
        with open(session.resource_file("UsersFile"), "rb") as file:
            self.assertNotIn(b"secret1", file.read())

        # Screen 3 shows the administrator in row 0 and nobody in row 1.
        time.sleep(0.3)
        picture = session.pixels()
        picture.save_png(os.path.join(harness.screenshot_folder(), "user_selection.png"))
        self.assertGreater(dark_pixels(picture, 134, row_name(0)[1] - 5, 240, row_name(0)[1] + 6), 40)
        self.assertEqual(dark_pixels(picture, 134, row_name(1)[1] - 5, 240, row_name(1)[1] + 6), 0)

    def test_a_name_typed_as_soon_as_the_loading_screen_hands_over_is_taken_whole(self):
        session = self.session
        session.start()
        # Typed the moment the first-use screen becomes current, before its first frame.
        session.wait_for_screen(2, timeout=30)
        alerts = Alerts(session)
        session.type_text("Fred")
        session.key("Return")
        line = alerts.expect("AdminName set to: ")
        self.assertEqual(line, "TRACE alert |AdminName set to: |Fred")

    def test_a_short_password_creates_nothing_until_it_is_long_enough(self):
        session = self.session
        session.start()
        reach_screen(session, 2)
        alerts = Alerts(session)
        session.type_text("Maria")
        session.key("Return")
        alerts.expect("AdminName set to: ")
        session.type_text("abcd")
        session.key("Return")
        alerts.expect("AdminPassword must have at least 5 characters")
        # Go refuses the password too; dismissing that Alert opens the password field again.
        dismiss(session)
        dismiss(session)
        alerts.again()
        session.click(*GO_BUTTON)
        alerts.expect("AdminPassword must have at least 5 characters")
        self.assertEqual(self.data_files(), [])
        session.key("Return")
        time.sleep(0.3)
        # The entry starts from the four characters typed before; a click after them puts the
        # caret at the end.
        session.click(380, PASSWORD_FIELD[1])
        time.sleep(0.2)
        alerts.again()
        session.type_text("e")
        session.key("Return")
        alerts.expect("AdminPassword changed 1")
        session.key("Return")
        reach_screen(session, 3)
        self.assertEqual(self.data_files(), ["ScoreFile", "TimeLine", "UsersFile"])

        # The password is the entry's five characters, not its asterisks.
        alerts.again()
        session.click(*ADMIN_PASSWORD_FIELD)
        time.sleep(0.3)
        session.type_text("abcde")
        session.key("Return")
        time.sleep(0.3)
        session.click(*AUTHORIZE_BUTTON)
        alerts.expect("User deletion allowed")

    def test_an_empty_password_gives_the_default_password(self):
        session = self.session
        session.start()
        install(session, "Maria", "")
        alerts = Alerts(session)
        session.click(*ADMIN_PASSWORD_FIELD)
        time.sleep(0.3)
        session.type_text("Tulvermack")
        session.key("Return")
        time.sleep(0.3)
        session.click(*AUTHORIZE_BUTTON)
        alerts.expect("User deletion allowed")

    def test_an_empty_name_is_refused_and_exit_leaves_the_data_folder_untouched(self):
        session = self.session
        session.start()
        reach_screen(session, 2)
        alerts = Alerts(session)
        session.key("Return")
        alerts.expect("AdminName must have at least 1 character")
        dismiss(session)
        dismiss(session)
        alerts.again()
        session.click(*GO_BUTTON)
        alerts.expect("AdminName must have at least 1 Character")
        session.key("Escape")  # dismisses the Alert and opens the name field
        time.sleep(0.3)
        session.key("Escape")  # gives the entry up
        time.sleep(0.3)
        session.click(*EXIT_BUTTON_FIRST_USE)
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(self.data_files(), [])


if __name__ == "__main__":
    harness.main()
