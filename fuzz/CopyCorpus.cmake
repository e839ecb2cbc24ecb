# Copies the shipped files of the built game folder into one seed folder per fuzz target.
# Run with -DGAME_DIR=<game folder> -DCORPUS_DIR=<corpus folder>.
file(REMOVE_RECURSE ${CORPUS_DIR})
file(GLOB_RECURSE pictures ${GAME_DIR}/Data/*.png ${GAME_DIR}/Data/*.jpg)
file(GLOB formations ${GAME_DIR}/Data/*.frm)
set(seeds
  settings "${GAME_DIR}/Data/data.txt"
  pack "${GAME_DIR}/Sound/sound.pk"
  level "${GAME_DIR}/levels/level01.lvl"
  walls "${GAME_DIR}/Data/walls.png.cmp"
  spawnlist "${GAME_DIR}/Data/entities.txt")
list(LENGTH seeds count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET seeds ${i} target)
  list(GET seeds ${j} file)
  file(COPY ${file} DESTINATION ${CORPUS_DIR}/${target})
endforeach()
# Pictures of the same name in different folders are kept apart by a running number.
file(MAKE_DIRECTORY ${CORPUS_DIR}/picture)
set(n 0)
foreach(picture ${pictures})
  get_filename_component(name ${picture} NAME)
  math(EXPR n "${n} + 1")
  file(COPY_FILE ${picture} ${CORPUS_DIR}/picture/${n}-${name})
endforeach()
file(COPY ${formations} DESTINATION ${CORPUS_DIR}/formation)
