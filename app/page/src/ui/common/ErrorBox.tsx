// An error shown in place: error colour, thin border, line breaks kept.
export function ErrorBox(props: { text: string }) {
  return (
    <div class="eroare" role="alert">
      {props.text}
    </div>
  );
}
