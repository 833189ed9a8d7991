"""The user selection screen and the about box on the real program: adding users with a
tessitura, deleting with the administrator's authorisation, importing statistics, About, and
quick clicks whose press and release come a few milliseconds apart."""

import os
import time

import harness
from front_door_steps import (ABOUT_BUTTON, ADD_BUTTON, ADMIN_PASSWORD_FIELD, NEW_USER_FIELD,
                              NEW_USER_TESSITURA, Alerts, dark_pixels, dismiss, install, reach_screen,
                              row_delete, row_import, tessitura_entry, timeline_day, user_slot,
                              write_statistics_file, zenity_answering)


def quick_click(session, x, y):
    """A press and a release of the left button 5 ms apart, well within one frame."""
    session.move(x, y)
    time.sleep(0.05)
    session.xdotool("mousedown", 1, "sleep", 0.005, "mouseup", 1)


def wait_for_slot(session, slot, expected, timeout=20):
    harness.poll(lambda: user_slot(session, slot) == expected, timeout)
    if user_slot(session, slot) != expected:
        raise AssertionError("users-file slot %d holds %r, not %r" % (slot, user_slot(session, slot), expected))


class UserSelectionTest(harness.SessionTest):

    def add_user(self, name, slot, tessitura, low=False):
        """Adds a user and waits until the users file has it in `slot` with `tessitura` (the screen
        saves the new user, then its tessitura)."""
        session = self.session
        session.click(*NEW_USER_FIELD)
        time.sleep(0.3)
        for _ in range(45):
            session.xdotool("key", "BackSpace")
        session.type_text(name)
        session.key("Return")
        time.sleep(0.3)
        if low:
            session.click(*NEW_USER_TESSITURA)
            time.sleep(0.3)
            session.click(*tessitura_entry(NEW_USER_TESSITURA, 2))
            time.sleep(0.3)
        session.click(*ADD_BUTTON)
        harness.poll(lambda: user_slot(session, slot)[::2] == (name, tessitura), 20)

    def test_a_user_added_with_tessitura_low_is_in_the_users_file(self):
        session = self.session
        session.start()
        install(session)
        self.add_user("Bob", 1, 1, low=True)
        self.assertEqual(user_slot(session, 1), ("Bob", 2, 1))
        # The new-user list keeps its choice for the next Add.
        self.add_user("Carl", 2, 1)
        self.assertEqual(user_slot(session, 2), ("Carl", 3, 1))
        self.assertEqual(user_slot(session, 3), ("", 0, 0))

    def test_quick_clicks_open_the_list_choose_from_it_and_add_users(self):
        session = self.session
        session.start()
        install(session)
        # Each round opens the new user's tessitura list and chooses another entry than the round
        # before, types a name and adds it, every click quick. Odd rounds end the name with Return
        # first; even rounds click "Add" while the name is still being typed.
        rounds = [("Ann", 2), ("Ben", 1), ("Cid", 0), ("Dan", 2), ("Eve", 1)]
        for number, (name, entry) in enumerate(rounds):
            with self.subTest(round=number):
                quick_click(session, *NEW_USER_TESSITURA)
                time.sleep(0.2)
                if number == 0:
                    session.pixels().save_png(os.path.join(harness.screenshot_folder(),
                                                           "quick_click_list.png"))
                quick_click(session, *tessitura_entry(NEW_USER_TESSITURA, entry))
                time.sleep(0.2)
                quick_click(session, *NEW_USER_FIELD)
                time.sleep(0.3)
                session.type_text(name)
                if number % 2 == 1:
                    session.xdotool("key", "Return")
                quick_click(session, *ADD_BUTTON)
                wait_for_slot(session, number + 1, (name, number + 2, 3 - entry))

    def test_deleting_needs_the_administrator_password_and_moves_the_rows_up(self):
        session = self.session
        session.start()
        install(session, "Maria", "secret1")
        self.add_user("Bob", 1, 3)
        self.add_user("Carl", 2, 3)

        alerts = Alerts(session)
        session.click(*row_delete(1))
        alerts.expect("Please set AdminPassword to Activate User Deletion")
        dismiss(session)  # opens the password field
        time.sleep(0.3)
        session.type_text("Secret1")
        session.key("Return")  # the focus moves to Authorize
        time.sleep(0.3)
        alerts.again()
        session.key("Return")
        alerts.expect("wrong PassWord")
        self.assertEqual(user_slot(session, 1)[0], "Bob")
        dismiss(session)  # opens the password field again, with the entry typed before
        time.sleep(0.3)
        session.click(460, ADMIN_PASSWORD_FIELD[1])  # the caret after the last character
        time.sleep(0.2)
        for _ in range(7):
            session.xdotool("key", "BackSpace")
        session.type_text("secret1")
        session.key("Return")
        time.sleep(0.3)
        alerts.again()
        session.key("Return")
        alerts.expect("User deletion allowed")
        dismiss(session)

        session.click(*row_delete(1))
        wait_for_slot(session, 1, ("Carl", 3, 3))
        wait_for_slot(session, 2, ("", 0, 0))

        # Leaving the screen ends the authorisation.
        mark = session.trace_count()
        session.click(*ABOUT_BUTTON)
        reach_screen(session, 4, start=mark)  # the about box takes keys from its entering frame on
        mark = session.trace_count()
        session.key("Return")
        reach_screen(session, 3, start=mark)
        alerts.again()
        session.click(*row_delete(1))
        alerts.expect("Please set AdminPassword to Activate User Deletion")
        self.assertEqual(user_slot(session, 1), ("Carl", 3, 3))

    def test_import_cancelled_and_imported(self):
        session = self.session
        session.start()
        install(session, "Maria", "secret1")
        alerts = Alerts(session)
        session.add_stand_in("zenity", zenity_answering(""))
        session.click(*row_import(0))
        alerts.expect("Import canceled")
        self.assertEqual(timeline_day(session, 0, 0)[0], 36651.0)
        dismiss(session)

        cells = {(5, 17): (40000, 2, 1, 0)}
        other = write_statistics_file(session.root, "Marie", {0: ("9-Sep-09", 240, 5, 7, cells)})
        session.add_stand_in("zenity", zenity_answering(other))
        alerts.again()
        session.click(*row_import(0))
        alerts.expect("User in File does not match selected user")
        self.assertEqual(timeline_day(session, 0, 0)[0], 36651.0)
        dismiss(session)

        # A gigabyte (sparse) is no statistics file: refused before anything of it is read.
        huge = os.path.join(session.root, "huge.txt")
        with open(huge, "wb") as file:
            file.truncate(1 << 30)
        session.add_stand_in("zenity", zenity_answering(huge))
        alerts.again()
        session.click(*row_import(0))
        alerts.expect("Not a ZVQ Statistics File")
        session.pixels().save_png(os.path.join(harness.screenshot_folder(), "import_too_large.png"))
        self.assertEqual(timeline_day(session, 0, 0)[0], 36651.0)
        dismiss(session)

        good = write_statistics_file(session.root, "Maria", {0: ("9-Sep-09", 240, 5, 7, cells)})
        session.add_stand_in("zenity", zenity_answering(good))
        alerts.again()
        session.click(*row_import(0))
        alerts.expect("Statistics Successfully imported", timeout=60)
        self.assertEqual(timeline_day(session, 0, 0), (40065.0, 240, 0.0, 5, 7))
        self.assertEqual(timeline_day(session, 0, 1)[0], 36651.0)

    def test_about_shows_the_version_and_return_closes_it(self):
        session = self.session
        session.start()
        install(session)
        mark = session.trace_count()
        session.click(*ABOUT_BUTTON)
        session.wait_for_screen(4)
        session.wait_for_trace(r"^TRACE about Zelvaro version 1\.0 \(Linux\)$", start=mark)
        time.sleep(0.4)
        picture = session.pixels()
        picture.save_png(os.path.join(harness.screenshot_folder(), "about.png"))
        # The version line at (130, 320): 27 characters of 9 pixels, nothing after them.
        self.assertGreater(dark_pixels(picture, 130, 317, 374, 332), 100)
        self.assertEqual(dark_pixels(picture, 374, 317, 600, 332), 0)
        mark = session.trace_count()
        session.key("Return")
        reach_screen(session, 3, start=mark)
        self.assertEqual(session.screens()[-2:], [4, 3])


if __name__ == "__main__":
    harness.main()
