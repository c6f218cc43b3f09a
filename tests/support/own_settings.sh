# Sourced by test scripts.
# own_settings FOLDER: HOME and XDG_CONFIG_HOME in FOLDER from here on, so that no program the
# script runs reads or writes the settings of whoever runs the tests.
own_settings() {
  export HOME="$1" XDG_CONFIG_HOME="$1/.config"
  mkdir -p "$XDG_CONFIG_HOME"
}
