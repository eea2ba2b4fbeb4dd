# The resources that the build makes, in <build>/Resources: rasterised sprites, and the fonts.

set(KESSOR_BUILT_RESOURCES ${PROJECT_BINARY_DIR}/Resources)

find_file(KESSOR_MAIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/dosis dosis OTF REQUIRED)
find_file(KESSOR_FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/dejavu dejavu TTF REQUIRED)
configure_file(${KESSOR_MAIN_FONT} ${KESSOR_BUILT_RESOURCES}/fonts/main.otf COPYONLY)
configure_file(${KESSOR_FALLBACK_FONT} ${KESSOR_BUILT_RESOURCES}/fonts/fallback.ttf COPYONLY)

find_program(KESSOR_PYTHON python3 REQUIRED)
find_program(KESSOR_RSVG_CONVERT rsvg-convert REQUIRED)
set(sprite_folder ${PROJECT_SOURCE_DIR}/_Game/Resources/sprites)
set(sprite_script ${PROJECT_SOURCE_DIR}/Tools/rasterise_sprites.py)
file(GLOB_RECURSE sprite_sources CONFIGURE_DEPENDS ${sprite_folder}/*.svg)
# The list is a dependency of its own, so that removing or renaming a picture also counts as a change.
file(CONFIGURE OUTPUT sprites.list CONTENT "${sprite_sources}")
add_custom_command(
  OUTPUT sprites.stamp
  COMMAND ${KESSOR_PYTHON} ${sprite_script} ${sprite_folder} ${KESSOR_BUILT_RESOURCES}/sprites
  COMMAND ${CMAKE_COMMAND} -E touch sprites.stamp
  DEPENDS ${sprite_script} ${sprite_sources} ${PROJECT_BINARY_DIR}/sprites.list
  COMMENT "Rasterising sprites")
add_custom_target(sprites ALL DEPENDS sprites.stamp)
